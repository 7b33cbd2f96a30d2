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

class OptionsController : public SingletonComponent<OptionsController> {
 public:
  static inline Event<> RestartClicked;
  static inline Event<> SettingsClicked;
  static inline Event<> BackClicked;
  static inline Event<> DifficultyClicked;
  static inline Event<> ProfileClicked;
  // With the DialogType to show.
  static inline Event<int> TimeExpired;

  static constexpr char kBackAction[] = "Back";

  explicit OptionsController(TopBar& bar) : bar_(bar) {}

  // kBackAction while the shop's question about unsaved changes was brought up by Back.
  std::string previousAction;
  bool RacksBlockingEnabled = false;

  // Navigation and layout.
  void UpdateButtons(std::string_view sceneName);
  void OnBackClick();
  void OnRestartClick();
  void OnSettingsClick();
  void OnProfileClick();
  void OnDifficultyClick();
  void OnMenuClicked();
  void CollapseMenu();
  void ShowAbout();
  void GoToShop();
  void GoToMarket();
  void ShowLeaderBoard();
  void ShowAchievements();
  void SetLanguage(std::string_view langId);
  void OnResumeButtonClick();
  void UpdateResumeButton();
  void UpdateDiffButtonImage();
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
  void UpdateHintBombsValue(int value);
  // Shows the total. `glimos` is what has just been earned, which advances the quests.
  void UpdateGlimosValue(int glimos = 0, int storyMode = 0);
  void EnabledWhenBotArrives();
  void UpdateNotificationLEDs();
  std::string GetExtractorMessage(std::string_view messageId) const;
  void ShowMessage(int statusTap);
  void OnShowStoriesDialog();
  void OnShowStoriesDialog(int dialogMode);
  void PlayUpdateQuestAnimation();
  void UpdatePortrait();

  // Lives.
  void LoseOneLife();
  void RefillAllLives();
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

  // Where pickups fly to.
  Object& kinderButton() const;

  static const Sprite* statusExtractorOn();
  static const Sprite* statusExtractorOff();

 private:
  void OnEnable() override;
  void Start() override;

  void LeaveMenuFor(void (*service)());

  TopBar& bar_;
};

}  // namespace qv
