/*
 * Runs the modal dialog as a state machine: Hidden, Requested, Shown, GoingOut and back to Hidden.
 * A granted request goes through ShowDialogDelayed, which waits in Requested until ComeIn fills
 * and shows the canvas; HideDialog plays the way out and Clear ends it. The one pending step is
 * kept in nextStep_, and Enter cancels it at each change of phase. A level end that cannot come in
 * yet, or that the exit dialog covers, is kept in waitingLevelEnd_ until Clear asks for it again.
 */
#include "shell/dialogs/dialog_flow.h"

#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "model/game_variables.h"
#include "platform/log.h"
#include "progression/rewards/unified_ad_controller.h"
#include "shell/active_board.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_kinds.h"
#include "shell/dialogs/level_status_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/loader_controller.h"
#include "shell/ui.h"

namespace qv {
namespace {

constexpr float kLevelEndDelay = 0.2f;
constexpr float kGoingOutSeconds = ui::kDialogGoingSeconds;
// Longer than the going-out clips, whose last key is at 0.35 s, so the old dialog has faded before
// the shared canvas is refilled.
constexpr float kReplacementDelay = 0.45f;
constexpr float kComingInSeconds = 0.35f;

Clip ComingIn(std::string_view name) {
  return Clip(name)
      .Key("BlockingPanel", Property::Alpha, {{0, 0}, {0.25f, 1}})
      .Key("StatusDialog", Property::Alpha, {{0, 0}, {0.12f, 1}});
}

Clip GoingOut(std::string_view name) {
  return Clip(name)
      .Key("BlockingPanel", Property::Alpha, {{0, 1}, {0.35f, 0}})
      .Key("StatusDialog", Property::Alpha, {{0.1f, 1}, {0.28f, 0}});
}

Animator& AddCanvasClips(Object& canvas) {
  return canvas.Add<Animator>()
      .Add(ComingIn("PanelCanvasIn")
               .Key("StatusDialog", Property::Scale, {{0, 0.7f}, {kComingInSeconds, 1}},
                    Ease::Overshoot))
      .Add(ComingIn("PanelCanvasInBig")
               .Key("StatusDialog", Property::Y, {{0, -220}, {kComingInSeconds, 0}},
                    Ease::Overshoot))
      .Add(GoingOut("PanelCanvasOut")
               .Key("StatusDialog", Property::Scale, {{0, 1}, {0.08f, 1.04f}, {0.3f, 0.75f}}))
      .Add(GoingOut("PanelCanvasOutBig")
               .Key("StatusDialog", Property::Y, {{0, 0}, {0.3f, -320}}, Ease::In));
}

// The dialog's clips fade the blocker, with whichever background it shows.
Object& AddBackground(Object& blocker, std::string_view name, float dim) {
  Object& background = blocker.AddChild(name).Stretched();
  background.Add<Image>(nullptr, WithAlpha({35, 34, 30}, dim));
  return background;
}

LevelStatusController& AddStatusDialog(Object& canvas) {
  Object& dialog = canvas.AddChild("StatusDialog");
  return dialog.Add<LevelStatusController>(dialog);
}

// On a canvas of its own, because the dialog's canvas is inactive while a first request waits. Its
// order of 30 lies over dialogs, the calendar and the reward panel, at 11, 25 and 26, but under
// the exit dialog at 50.
Object& AddTransitionBlocker(Object& root) {
  Canvas& canvas = Canvas::Create(root, "TransitionCanvas", CanvasOrder::TransitionBlocker);
  return ui::Blocker(canvas.object(), "BlockingPanelTransitions", 0).Hidden();
}

// Needs a type from the table, since the lookup is not checked for null; ShowDialog has turned the
// others away.
bool IsBig(int dialogType) { return FindDialogKind(dialogType)->Has(DialogKind::Big); }

// The reward button comes in and goes with a dialog on the board, once the lessons have shown it.
void SlideAdButton(std::string_view clip, float panelFoot = 0) {
  const Profile& vars = *GameVariables::instance;
  if (!vars.IsMessageDisplayed(MessageFlag::HintBombLesson)) return;
  UnifiedAdController& rewards = *UnifiedAdController::instance;
  if (clip == RewardPanel::kButtonIn && ActiveBoard::instance && !rewards.adPanelIn &&
      vars.IsMessageDisplayed(MessageFlag::BotArrived) &&
      !vars.IsMessageDisplayed(MessageFlag::AdButtonUsed)) {
    rewards.SetAddArrowActive(true);
  }
  rewards.PlayAdButton(clip, panelFoot);
}

bool IsLeavingScene() {
  return LoaderController::instance && LoaderController::instance->IsLeavingScene();
}

}  // namespace

// Members are initialised in the order of their declaration, which matters here: the animator,
// backgrounds, dialog and shield need the canvas, and maskedBg_ finds its blocker as the parent of
// fullBg_.
DialogFlow::DialogFlow(PanelsController& panels, Object& root)
    : panels_(panels),
      panelCanvas_(Canvas::Create(root, "PanelCanvas", CanvasOrder::Dialog)),
      canvasAnimator_(AddCanvasClips(panelCanvas_.object().Hidden())),
      fullBg_(
          AddBackground(ui::Blocker(panelCanvas_.object(), "BlockingPanel", 0), "FullBg", 0.66f)),
      maskedBg_(AddBackground(*fullBg_.parent(), "MaskedBg", 0.8f)),
      statusDialog_(AddStatusDialog(panelCanvas_.object())),
      shield_(ui::Blocker(panelCanvas_.object(), "Shield", 0)),
      blockingPanelTransitions_(AddTransitionBlocker(root)) {
  auto& canvas = panelCanvas_.object().Add<PanelCanvasController>();
  canvasAnimator_.Finished.Bind([&canvas](std::string_view clip) {
    if (clip.starts_with("PanelCanvasIn")) canvas.PanelIsIn();
    if (clip.starts_with("PanelCanvasOut")) canvas.PanelIsOut();
  });
}

void PanelCanvasController::PanelIsIn() { PanelsController::instance->SetPanelInCompletely(true); }
void PanelCanvasController::PanelIsOut() {
  PanelsController::instance->SetPanelInCompletely(false);
}

void DialogFlow::OnEnable() {
  Listen(LoaderController::BeforeSceneChanged, [this](std::string_view sceneName) {
    // Forgotten before HideDialog, or Clear would ask for the old level's dialog again.
    waitingLevelEnd_ = DialogType::None;
    levelEndAwarded_ = false;
    HideDialog(sceneName);
  });
}

void DialogFlow::Update() {
  const bool held = Input::instance->backHeld();
  // Acts on the frame the key goes down: the exchange stores the new state and returns the old, so
  // a key held over several frames counts once.
  if (!std::exchange(exitPressed_, held) && held) OnBackKey();
}

void DialogFlow::OnBackKey() {
  // A dialog would be hidden under the pause panel, and frozen with the rest of the game.
  if (Time::Scale() == 0) return;
  // Back answers a fully shown exit dialog like its cancel button; while that dialog is still
  // coming in, OnExitApp ignores the key.
  if (dialogOnScreenType_ == DialogType::Exit && panelInCompletely_) return panels_.OnCancelClick();
  OnExitApp();
}

void DialogFlow::ShowDialog(int dialogType) {
  if (!FindDialogKind(dialogType) || IsLeavingScene()) return;
  float delay = DialogType::IsLevelEnd(dialogType) ? kLevelEndDelay : 0;
  if (phase_ != Phase::Hidden) {
    // A refused level end waits for the present dialog to go; any other refused request is lost.
    if (!Replaces(dialogType)) return KeepIfLevelEnd(dialogType);
    Log(LogLevel::Info,
        dialogType == DialogType::Defeat ? "Defeat over Kinder" : "Stories over Profile");
    PlayGoingOut();
    delay = kReplacementDelay;
  }
  oldDifficulty_ = GameVariables::instance->selectedDifficulty;
  prevDialogType_ = DialogType::None;
  ShowDialogDelayed(dialogType, delay);
}

// Stories may take the place of Profile alone. Defeat may push aside the kinds marked
// YieldsToDefeat, but not when a level end is open or waiting: with the exit dialog over a first
// defeat, a second request is refused although Exit yields.
bool DialogFlow::Replaces(int dialogType) const {
  if (dialogType == DialogType::Stories) return dialogOnScreenType_ == DialogType::Profile;
  return dialogType == DialogType::Defeat && !HasLevelEnd() &&
         FindDialogKind(dialogOnScreenType_)->Has(DialogKind::YieldsToDefeat);
}

bool DialogFlow::HasLevelEnd() const {
  return waitingLevelEnd_ != DialogType::None ||
         (isOpen() && DialogType::IsLevelEnd(dialogOnScreenType_));
}

// A level ends once, and its dialog is the player's way on from the finished board.
void DialogFlow::KeepIfLevelEnd(int dialogType) {
  if (DialogType::IsLevelEnd(dialogType) && !HasLevelEnd()) waitingLevelEnd_ = dialogType;
}

void DialogFlow::OnExitApp() {
  const bool overAnother = phase_ != Phase::Hidden;
  if ((overAnother && dialogOnScreenType_ == DialogType::Exit) || IsLeavingScene()) return;
  prevDialogType_ = isOpen() ? dialogOnScreenType_ : DialogType::None;
  if (DialogType::IsLevelEnd(prevDialogType_)) {
    waitingLevelEnd_ = prevDialogType_;
    // Read before HideDialog ends the Shown phase. A level end still in its delay has given no
    // award, so it must give one when it returns.
    levelEndAwarded_ = isShown();
  }
  HideDialog(HideMarker::HideBeforeExitDialog);
  AudioController::ButtonTap();
  ShowDialogDelayed(DialogType::Exit, overAnother ? kReplacementDelay : 0);
}

// Whatever the last phase still had to do is called off.
void DialogFlow::Enter(Phase phase) {
  StopRoutine(std::exchange(nextStep_, RoutineId::None));
  // Only a step into or out of Requested touches the transition blocker; between other phases it
  // keeps its state.
  if (phase_ == Phase::Requested || phase == Phase::Requested) {
    blockingPanelTransitions_.SetActive(phase == Phase::Requested);
  }
  phase_ = phase;
  panelInCompletely_ = false;
  panels_.panelAnimatingOrInScreen = phase != Phase::Hidden;
  shield_.SetActive(phase != Phase::Shown);
}

void DialogFlow::ShowDialogDelayed(int dialogType, float seconds) {
  Enter(Phase::Requested);
  dialogOnScreenType_ = dialogType;
  AudioController::PanelIn();
  nextStep_ = After(seconds, [this] { ComeIn(); });
}

void DialogFlow::ComeIn() {
  Enter(Phase::Shown);
  const bool isExit = dialogOnScreenType_ == DialogType::Exit;
  panels_.openedDialogType = dialogOnScreenType_;
  panelCanvas_.sorting.order = isExit ? CanvasOrder::ExitDialog : CanvasOrder::Dialog;
  // Off and on again, so that nothing of a replaced dialog runs on.
  panelCanvas_.object().SetActive(false);
  statusDialog_.HidePanels();
  panelCanvas_.object().SetActive(true);
  // A level ends once: its dialog back from under the exit dialog gives no second award.
  const bool again = DialogType::IsLevelEnd(dialogOnScreenType_) && levelEndAwarded_;
  // The exit dialog leaves the flag for the level end that waits beneath it; other dialogs use it
  // up.
  if (!isExit) levelEndAwarded_ = false;
  statusDialog_.setPanelVisibility(dialogOnScreenType_, again);
  if (!isExit) SlideAdButton(RewardPanel::kButtonIn, statusDialog_.shownSheetFoot());
  panels_.RaisePanelIn();
  const bool big = IsBig(dialogOnScreenType_);
  fullBg_.SetActive(!big);
  maskedBg_.SetActive(big);
  canvasAnimator_.Restart(big ? "PanelCanvasInBig" : "PanelCanvasIn");
}

void DialogFlow::PlayGoingOut() {
  // A dialog that was requested but never came in makes no sound and raises no PanelOut.
  if (!isShown()) return;
  Enter(Phase::GoingOut);
  SlideAdButton(RewardPanel::kButtonOut);
  AudioController::PanelOut();
  panels_.RaisePanelOut();
  canvasAnimator_.Restart(IsBig(dialogOnScreenType_) ? "PanelCanvasOutBig" : "PanelCanvasOut");
}

void DialogFlow::HideDialog(std::string_view sceneName) {
  if (sceneName == HideMarker::UserStatusChange) return HideAtOnce();
  if (sceneName == HideMarker::HideBeforeExitDialog) return PlayGoingOut();
  if (!isOpen()) return;
  PlayGoingOut();
  // PlayGoingOut skips a dialog that is only Requested; this call cancels its ComeIn and takes the
  // transition blocker away all the same.
  Enter(Phase::GoingOut);
  nextStep_ = After(kGoingOutSeconds, [this] { Clear(); });
}

void DialogFlow::HideAtOnce() {
  waitingLevelEnd_ = DialogType::None;
  levelEndAwarded_ = false;
  PlayGoingOut();
  Clear();
}

void DialogFlow::Clear() {
  Enter(Phase::Hidden);
  panelCanvas_.object().SetActive(false);
  // The phase is Hidden now, so HasLevelEnd is true only for a waiting one. It is cleared before
  // ShowDialog runs, and so is asked for once.
  if (HasLevelEnd()) ShowDialog(std::exchange(waitingLevelEnd_, DialogType::None));
}

}  // namespace qv
