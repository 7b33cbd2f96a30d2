#include "shell/dialogs/panels_controller.h"

#include "engine/time.h"
#include "model/game_variables.h"

namespace qv {

void PanelsController::Update() {
  if (announced_ || Time::Now() < 3.5 || !GameVariables::instance->dataLoaded) return;
  announced_ = true;
  DataLoaded.Raise();
}

void PanelsController::ShowDialog(int) {}
void PanelsController::HideDialog() {}
void PanelsController::OnExitApp() {}
void PanelsController::RaisePanelIn() { PanelIn.Raise(); }
void PanelsController::RaisePanelOut() { PanelOut.Raise(); }
void PanelsController::EnableBlockingPanelTransitions() {}
void PanelsController::DisableBlockingPanelTransitions() {}
bool PanelsController::IsPanelTransitionsActive() const { return false; }
void PanelsController::OnCancelClick() {}
void PanelsController::OnRestartClick() {}
void PanelsController::OnBackClick() {}
void PanelsController::OnNextClick() {}
void PanelsController::OnExitOkClick() {}
void PanelsController::ShowRewardedVideo(int) {}
void PanelsController::GamePause(bool) {}
void PanelsController::UpdateProfileValues() {}
void PanelsController::UpdateExtractorPanelValues() {}
void PanelsController::UpdateNotificationLEDs() {}
void PanelsController::UpdatePortrait() {}
void PanelsController::SetPulseAnimator(bool) {}
void PanelsController::AnimatePulse() {}
void PanelsController::GenerateKinderRewards(int) {}
void PanelsController::ToggleKinderItems(bool) {}
void PanelsController::ShowActiveKinderButton() {}
void PanelsController::InitKinderButtons() {}

}  // namespace qv
