// The comings and goings of the one modal dialog: which requests are granted, which dialog pushes
// which aside, the delays and clips between them, and the back key.
#pragma once

#include "engine/animator.h"
#include "engine/ui/canvas.h"
#include "model/interface_codes.h"

namespace qv {

class LevelStatusController;
class PanelsController;

// On the dialog's canvas: its clips tell the manager when a dialog is fully in, and when not.
class PanelCanvasController : public Component {
 public:
  void PanelIsIn();
  void PanelIsOut();
};

// What HideDialog is told in place of the scene about to load.
namespace HideMarker {
// The profile has been replaced: the dialog goes at once.
inline constexpr char UserStatusChange[] = "USER_STATUS_CHANGE";
// The exit dialog takes over the dialog object, so only the going-out clip plays.
inline constexpr char HideBeforeExitDialog[] = "HIDE_BEFORE_EXIT_DIALOG";
}  // namespace HideMarker

class DialogFlow : public Component {
 public:
  // Builds the dialog's canvas and the transition blocker under `root`.
  DialogFlow(PanelsController& panels, Object& root);

  void ShowDialog(int dialogType);
  void OnExitApp();
  // `sceneName` is the scene about to load, a HideMarker, or nothing.
  void HideDialog(std::string_view sceneName = {});

  // The dialog has come in and has not started to go.
  bool isShown() const { return phase_ == Phase::Shown; }
  // The DialogType that the exit dialog pushed aside, if it did.
  int prevDialogType() const { return prevDialogType_; }
  // The selected difficulty when the last dialog was asked for, which the exit dialog keeps.
  int oldDifficulty() const { return oldDifficulty_; }
  // Only a dialog on show can be fully in.
  void SetPanelInCompletely(bool value) { panelInCompletely_ = value && isShown(); }
  bool panelInCompletely() const { return panelInCompletely_; }
  Object& blockingPanelTransitions() const { return blockingPanelTransitions_; }
  const LevelStatusController& statusDialog() const { return statusDialog_; }
  // Behind a dialog: the whole screen dimmed, or for the big ones the scene masked more deeply.
  const Object& fullBg() const { return fullBg_; }
  const Object& maskedBg() const { return maskedBg_; }

 private:
  enum class Phase { Hidden, Requested, Shown, GoingOut };

  void OnEnable() override;
  void Update() override;

  bool isOpen() const { return phase_ == Phase::Requested || isShown(); }
  bool Replaces(int dialogType) const;
  bool HasLevelEnd() const;
  void KeepIfLevelEnd(int dialogType);
  void Enter(Phase phase);
  // Brings the dialog in after `seconds`, behind the transition blocker.
  void ShowDialogDelayed(int dialogType, float seconds);
  void PlayGoingOut();
  void HideAtOnce();
  void Clear();
  void ComeIn();
  void OnBackKey();

  PanelsController& panels_;
  Canvas& panelCanvas_;
  Animator& canvasAnimator_;
  Object& fullBg_;
  Object& maskedBg_;
  LevelStatusController& statusDialog_;
  Object& shield_;  // keeps a second tap from a dialog that is going
  Object& blockingPanelTransitions_;

  Phase phase_ = Phase::Hidden;
  RoutineId nextStep_ = RoutineId::None;
  int dialogOnScreenType_ = DialogType::None;  // from its request on
  int prevDialogType_ = DialogType::None;
  int waitingLevelEnd_ = DialogType::None;  // comes in when the dialog in its way has gone
  bool levelEndAwarded_ = false;  // the waiting level end had come in before the exit dialog
  int oldDifficulty_ = 0;
  bool panelInCompletely_ = false;
  bool exitPressed_ = false;
};

}  // namespace qv
