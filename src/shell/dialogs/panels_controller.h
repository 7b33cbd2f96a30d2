// The front of the "Panels" overlay: the one modal dialog and what its buttons do, the start-up
// panel, and the pause. Each of those is a small class of its own in this folder.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "model/interface_codes.h"
#include "platform/geometry.h"
#include "shell/panel_events.h"

namespace qv {

class DialogFlow;
class EggDialog;
class ExtractorDialog;
class Image;
class PausePanel;
class ProfileDialog;
struct Sprite;

struct DialogState {
  // From a dialog's request until it has gone.
  bool panelAnimatingOrInScreen = false;
  // The last DialogType to have come in, even after it has gone.
  int openedDialogType = DialogType::None;
  // Set by the calendar.
  bool calendarOnScreen = false;
};

class PanelsController : public SingletonComponent<PanelsController>,
                         public PanelEvents,
                         public DialogState {
 public:
  // Builds the overlay under `root`.
  explicit PanelsController(Object& root);

  const DialogFlow& flow() const { return flow_; }

  // Dropped while another dialog is there, unless it is one that replaces it. The end of a level
  // is never dropped for another kind of dialog: it waits its turn.
  void ShowDialog(int dialogType);
  // `sceneName` is the scene about to load, a HideMarker, or nothing.
  void HideDialog(std::string_view sceneName = {});
  void OnExitApp();

  void RaisePanelIn();
  // Does nothing while the calendar or a dialog still covers the scene.
  void RaisePanelOut();
  void RaiseRefreshColors() { RefreshColors.Raise(); }
  void RaiseResetTimerFromPanel() { ResetTimerFromPanel.Raise(); }
  // Set by the dialog canvas's clips.
  void SetPanelInCompletely(bool value);
  void ChangeToScene(std::string_view sceneName);
  // The not-supported panel's only button.
  void OnDeviceNotSupportedQuit();

  void EnableBlockingPanelTransitions();
  void DisableBlockingPanelTransitions();
  bool IsPanelTransitionsActive() const;
  // Where the sheet of the dialog lies, in viewport pixels, while one is there.
  std::optional<Rect> SheetOnScreen() const;

  // The answers to the top bar's buttons.
  void OnOptionsBackClick() { ShowDialogOnTap(DialogType::Back); }
  void OnOptionsRestartClick() { ShowDialogOnTap(DialogType::Restart); }
  void OnOptionsSettingsClick() { ShowDialogOnTap(DialogType::Settings); }
  void OnDifficultyClick() { ShowDialogOnTap(DialogType::Difficulty); }
  void OnProfileClick() { ShowDialogOnTap(DialogType::Profile); }

  // Those of the DialogOutcomes that other screens have buttons for.
  void OnCancelClick();
  void OnBackClick();
  // To the style shop, open at that ShopCategory.
  void GoToShop(int shopCategory);
  // Sells the item of a RewardedAdCaller for Glimos.
  void ShowRewardedVideo(int caller);
  // The pictures that the reward offer can put on its button, and the button's picture, when a
  // screen gives it one.
  std::vector<const Sprite*> adButtonRewardImages;
  Image* adButtonRewardImage = nullptr;
  // Shows entry `index` of adButtonRewardImages, if it has one.
  void SetAdButtonRewardImage(int index);
  // Nothing shares a dialog.
  void SetAdButtonStatus() {}
  void SetAdButtonColor() {}
  void ShareToSocial(int /*index*/) {}

  // Aids for the game's own developers, bound to no control: the top bar's lives operations.
  void BuyUnlimited();
  void AddLife();
  void LoseLife();
  void ResetLives();

  void GamePause(bool isPaused);

  void UpdateProfileValues();
  void UpdateExtractorPanelValues();
  void UpdateNotificationLEDs();
  void UpdatePortrait();
  void SetPulseAnimator(bool active);
  void AnimatePulse();
  // Stops the pulse of the profile or the egg dialog, whichever is shown.
  void DisableKinderAnimator();

  // What an egg's items are drawn from: built once, with the overlay.
  std::vector<int> droppableItemsPool;
  void InitializeItemPoolForKinder();
  // Rolls what an egg of that SurpriseEggType holds, into the profile, and saves.
  void GenerateKinderRewards(int eggType);
  // True hides the list of the egg's contents; false shows it.
  void ToggleKinderItems(bool value);
  void ShowActiveKinderButton() { InitKinderButtons(); }
  void HideKinderButtons();
  void InitKinderButtons();

 private:
  void OnEnable() override;
  void OnUserStatusChange();
  // The window's close asks first, as the back key does; the question says when quitting would
  // cost a life or the editor's unsaved changes.
  void OnCloseRequested();
  void ShowDialogOnTap(int dialogType);

  DialogFlow& flow_;
  ProfileDialog& profile_;
  ExtractorDialog& extractor_;
  EggDialog& egg_;
  PausePanel& pause_;
};

}  // namespace qv
