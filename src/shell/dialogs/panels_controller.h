// The front of the "Panels" overlay: the one modal dialog and what its buttons do, the start-up
// panel, and the pause. Each of those is a small class of its own in this folder.
#pragma once

#include <optional>
#include <string_view>

#include "engine/component.h"
#include "model/interface_codes.h"
#include "platform/geometry.h"
#include "shell/panel_events.h"

namespace qv {

class DialogFlow;
class EggDialog;
class ExtractorDialog;
class PausePanel;
class ProfileDialog;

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
  void HideDialog();
  void OnExitApp();

  void RaisePanelIn();
  // Does nothing while the calendar or a dialog still covers the scene.
  void RaisePanelOut();
  void RaiseRefreshColors() { RefreshColors.Raise(); }

  void EnableBlockingPanelTransitions();
  void DisableBlockingPanelTransitions();
  bool IsPanelTransitionsActive() const;
  // Where the sheet of the dialog lies, in viewport pixels, while one is there.
  std::optional<Rect> SheetOnScreen() const;

  // Those of the DialogOutcomes that other screens have buttons for.
  void OnCancelClick();
  void OnBackClick();
  // Sells the item of a RewardedAdCaller for Glimos.
  void ShowRewardedVideo(int caller);

  void GamePause(bool isPaused);

  void UpdateProfileValues();
  void UpdateExtractorPanelValues();
  void UpdateNotificationLEDs();
  void UpdatePortrait();
  void SetPulseAnimator(bool active);
  void AnimatePulse();

  // Rolls what an egg of that SurpriseEggType holds, into the profile, and saves.
  void GenerateKinderRewards(int eggType);
  // True hides the list of the egg's contents; false shows it.
  void ToggleKinderItems(bool value);
  void ShowActiveKinderButton() { InitKinderButtons(); }
  void InitKinderButtons();

 private:
  void OnEnable() override;
  void OnUserStatusChange();

  DialogFlow& flow_;
  ProfileDialog& profile_;
  ExtractorDialog& extractor_;
  EggDialog& egg_;
  PausePanel& pause_;
};

}  // namespace qv
