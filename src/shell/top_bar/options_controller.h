// The top bar, which lies over every main scene: navigation, the level's clock and status icons,
// lives, Glimos, and the buttons of the timed rewards. This is its front; each concern is a small
// class in this folder.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/component.h"
#include "model/bomb_codes.h"

namespace qv {

class TopBar;

// The ids of OptionsController::ShowMessage.
namespace StatusTap {
inline constexpr int Extractor = 1;
inline constexpr int Multicolors = 2;
inline constexpr int StyleItem = 3;
inline constexpr int NoWin = 4;
inline constexpr int GlimosLevel = 5;
inline constexpr int NoHint = 6;
}  // namespace StatusTap

using ButtonBarEvent = Event<>;
// With the DialogType to show.
using GameEvent = Event<int>;

class OptionsController : public SingletonComponent<OptionsController> {
 public:
  static inline ButtonBarEvent RestartClicked;
  static inline ButtonBarEvent SettingsClicked;
  static inline ButtonBarEvent BackClicked;
  static inline ButtonBarEvent DifficultyClicked;
  static inline ButtonBarEvent ProfileClicked;
  static inline GameEvent TimeExpired;

  static constexpr char kBackAction[] = "Back";

  explicit OptionsController(TopBar& bar) : bar_(bar) {}

  // kBackAction while the shop's question about unsaved changes was brought up by Back.
  std::string previousAction;
  bool RacksBlockingEnabled = false;

  void Save();

  // Navigation and layout.
  void UpdateButtons(std::string_view sceneName);
  void OnBackClick();
  void OnRestartClick();
  void OnSettingsClick();
  void OnProfileClick();
  void OnDifficultyClick();
  void OnMenuClicked();
  bool menuExpanded() const;
  void CollapseMenu();
  void CollapseMenuNoParam() { CollapseMenu(); }
  void ShowAbout();
  void GoToShop();
  void GoToMarket();
  void ShowLeaderBoard();
  void ShowAchievements();
  // The language selector's choice.
  void OnLanguageSelect();
  void SetLanguage(std::string_view langId);
  // Hides the warning line; its text is what SetLanguage left there.
  void SetWarning();
  const std::string& warningTextText() const;
  void OnResumeButtonClick();
  void UpdateResumeButton();
  void UpdateDiffButtonImage();
  void SetPortraitActive(bool active);
  void SetOptionsButtonInteractibility(bool value);
  void SetBlockingPanelTutorialBottom(bool active) { RacksBlockingEnabled = active; }
  void SetDifficultyArrowActive(bool active);
  void SetEndEditorPlaymodeButtonActive(bool active);
  void ShowDeleteHintBombs();
  void OnEditorPlaymodeButtonClicked();

  // The level's clock.
  void StopTimerLoss();
  void FreezeTime();
  void UnFreezeTime();
  bool freezeActive() const;
  // Bound to the bar's clips. No level races the clock, so its toggle only ever goes.
  void DisableLeaderButton();
  // The restart button comes and goes with the layout alone.
  void DisableRestartButton() {}
  void EnableRestartButton() {}

  // Status icons, badges and Glimos.
  void SetStatusNoWin(bool on);
  void SetStatusNoHint(bool on);
  void SetStatusBossColors(bool on);
  void SetStatusStyleItem(bool on);
  void SetGlimosItem(bool on);
  // The indicator of one modifier, by BombTypeCode, or of all five.
  void SetPuP(int modifier, bool active);
  void SetPuP(const Modifiers& armed);
  // Hides all five at once.
  void ClearPuPNow();
  void SetPuPNow(int modifier, bool active);
  void SetPuPDouble(bool active) { SetPuP(BombTypeCode::Double, active); }
  void SetPuPGhost(bool active) { SetPuP(BombTypeCode::Ghost, active); }
  void SetPuPSupply(bool active) { SetPuP(BombTypeCode::Supply, active); }
  void SetPuPFly(bool active) { SetPuP(BombTypeCode::Fly, active); }
  void SetPuPAngle(bool active) { SetPuP(BombTypeCode::Angle, active); }
  void SetPuPDoubleNow(bool active) { SetPuPNow(BombTypeCode::Double, active); }
  void SetPuPGhostNow(bool active) { SetPuPNow(BombTypeCode::Ghost, active); }
  void SetPuPSupplyNow(bool active) { SetPuPNow(BombTypeCode::Supply, active); }
  void SetPuPFlyNow(bool active) { SetPuPNow(BombTypeCode::Fly, active); }
  void SetPuPAngleNow(bool active) { SetPuPNow(BombTypeCode::Angle, active); }
  void UpdateHintBombsValue(int value);
  // Shows the total. `glimos` is what has just been earned, which advances the quests.
  void UpdateGlimosValue(int glimos = 0, int storyMode = 0);
  // Forgets the Glimos counted for the reward label, and shows the total.
  void AddADGlimos();
  void EnabledWhenBotArrives();
  void UpdateNotificationLEDs();
  std::string GetExtractorMessage(std::string_view messageId) const;
  void ShowMessage(int statusTap);
  void OnShowStoriesDialog();
  void OnShowStoriesDialog(int dialogMode);
  void PlayUpdateQuestAnimation();
  // The stories button is pulsing.
  bool playQuestAnimation() const;
  void UpdatePortrait();

  // Lives. Aids for the game's own developers, bound to no control: each is refused by the rules
  // of LivesManager and says so in the log.
  void RefillOneLife();
  void LoseOneLife();
  void RefillAllLives();
  void AddLife();
  void BuyUnlimitedLives();
  void ResetLives();
  void UpdateProfileValues();
  bool CanPlay() const;
  int GetExtraLifePrice() const;
  void BuyExtraLifeSlot();

  // The egg, the calendar and the reward button.
  void HideKinderButton();
  void SetActiveIcon();
  bool IsKinderReady() const;
  // Starts a routine of the bar's own, which outlives the board.
  void ShowKinderButtonDelayed();
  void ShowKinderDialogWithAClick();
  bool IsCalendarRewardReady() const;
  void UpdateCalendarButton();
  void ShowCalendar();
  void ShowCalendarAndEgg();
  // The reward button's tap, which the lessons wait for.
  void TriggerShowRewardedVideo();
  void ShowRewardedVideo();
  // The status light keeps the colour, though it is never lit.
  void SetAdButtonColor();
  void SetADButtonInteractivity() { SetAdButtonColor(); }
  // A palette code; none until SetAdButtonColor.
  int statusLedColor() const { return statusLedColor_; }
  // The reward button moves with its own panel.
  void SetADButtonBlockingPanel(bool /*active*/) {}
  void AdjustButtonPositions() {}

  // Where pickups fly to.
  Object& kinderButton() const;

  static const Sprite* statusExtractorOn();
  static const Sprite* statusExtractorOff();

 private:
  void OnEnable() override;
  void Start() override;

  void LeaveMenuFor(void (*service)());

  TopBar& bar_;
  int statusLedColor_ = 0;
};

}  // namespace qv
