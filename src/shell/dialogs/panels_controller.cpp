/*
 * Gives the rest of the game one place to ask for dialogs, the pause and the effects of their
 * buttons. Most methods pass straight on to DialogFlow, DialogOutcomes or the dialog concerned.
 * What is decided here is which events open a dialog, when the scene counts as uncovered, and
 * which pulse belongs to the dialog on show. The state inherited from DialogState is shared:
 * openedDialogType is read here together with flow_.isShown(), because it keeps its value after a
 * dialog has gone.
 */
#include "shell/dialogs/panels_controller.h"

#include "engine/application.h"
#include "engine/stage.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/rewards/ads_controller.h"
#include "shell/active_board.h"
#include "shell/active_editor.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_flow.h"
#include "shell/dialogs/dialog_outcomes.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/egg_dialog.h"
#include "shell/dialogs/egg_rewards.h"
#include "shell/dialogs/extractor_dialog.h"
#include "shell/dialogs/level_status_controller.h"
#include "shell/dialogs/pause_panel.h"
#include "shell/dialogs/profile_dialog.h"
#include "shell/dialogs/start_up_panel.h"
#include "shell/game_controller.h"
#include "shell/mascot.h"
#include "shell/top_bar/options_controller.h"

namespace qv {

// The profile, extractor and egg dialogs are looked up under `root` and used unchecked, so they
// must exist by then. flow_ is declared ahead of them and is therefore added first. It receives
// this controller while the other members are still unset, so it must not use them during its own
// construction.
PanelsController::PanelsController(Object& root)
    : flow_(root.Add<DialogFlow>(*this, root)),
      profile_(*root.GetInChildren<ProfileDialog>()),
      extractor_(*root.GetInChildren<ExtractorDialog>()),
      egg_(*root.GetInChildren<EggDialog>()),
      pause_(root.Add<PausePanel>(root)) {
  root.Add<StartUpPanel>(root);
  InitializeItemPoolForKinder();
}

void PanelsController::OnEnable() {
  Listen(OptionsController::BackClicked, [this] { OnOptionsBackClick(); });
  Listen(OptionsController::RestartClicked, [this] { OnOptionsRestartClick(); });
  Listen(OptionsController::SettingsClicked, [this] { OnOptionsSettingsClick(); });
  Listen(OptionsController::DifficultyClicked, [this] { OnDifficultyClick(); });
  Listen(OptionsController::ProfileClicked, [this] { OnProfileClick(); });
  // Both events carry the type of the dialog to show, so one handler serves a finished board and a
  // timer that ran out.
  for (Event<int>* ending : {&ActiveBoard::GameCompleted, &OptionsController::TimeExpired}) {
    Listen(*ending, [this](int dialogType) {
      // These dialogs all lead on to other levels, so the editor tells the outcome itself.
      if (!ActiveEditor::instance) ShowDialog(dialogType);
    });
  }
  Listen(UserController::UserStatusChanged, [this] { OnUserStatusChange(); });
  Listen(Application::CloseRequested, [this] { OnCloseRequested(); });
  Listen(Application::Terminated, DialogOutcomes::OnExitOkClick);
}

void PanelsController::OnCloseRequested() {
  // The question would wait under the pause panel, with time frozen.
  if (Time::Scale() == 0) GamePause(false);
  OnExitApp();
}

// Closes what is open and forgets the scenes visited so far, then returns to Welcome. If Welcome
// is loaded already, the scene is left as it is.
void PanelsController::OnUserStatusChange() {
  HideDialog(HideMarker::UserStatusChange);
  GameVariables::instance->previousScenes.clear();
  if (!Stage::instance->IsLoaded(SceneName::Welcome)) {
    GameController::ChangeScene(SceneName::Welcome);
  }
}

// The tap sounds even when ShowDialog then drops the request because another dialog is there.
void PanelsController::ShowDialogOnTap(int dialogType) {
  AudioController::ButtonTap();
  ShowDialog(dialogType);
}

void PanelsController::ShowDialog(int dialogType) { flow_.ShowDialog(dialogType); }
void PanelsController::SetPanelInCompletely(bool value) { flow_.SetPanelInCompletely(value); }

void PanelsController::ChangeToScene(std::string_view sceneName) {
  GameController::ChangeScene(sceneName, SceneTransitionMode::Faded);
}

void PanelsController::OnDeviceNotSupportedQuit() { Application::Quit(); }

void PanelsController::GoToShop(int shopCategory) {
  // The category is left in the game variables before the change of scene, as GoToShop takes no
  // argument.
  GameVariables::instance->shopCategory = shopCategory;
  GameController::GoToShop();
}
void PanelsController::HideDialog(std::string_view sceneName) { flow_.HideDialog(sceneName); }
void PanelsController::OnExitApp() { flow_.OnExitApp(); }

void PanelsController::RaisePanelIn() {
  AdsController::instance->ShowBannerAd();
  PanelIn.Raise();
}

// Ending the pause comes through here too, so a dialog still open beneath it keeps PanelOut from
// being raised.
void PanelsController::RaisePanelOut() {
  if (calendarOnScreen || flow_.isShown()) return;
  const Stage& stage = *Stage::instance;
  // The banner stays up if World or Level is loaded and is hidden elsewhere. PanelOut is raised in
  // both cases.
  if (!stage.IsLoaded(SceneName::World) && !stage.IsLoaded(SceneName::Level)) {
    AdsController::instance->HideBannerAd();
  }
  PanelOut.Raise();
}

// This is a plain switch and keeps no count: a single call of the Disable method ends the
// blocking, however many calls enabled it.
void PanelsController::EnableBlockingPanelTransitions() {
  flow_.blockingPanelTransitions().SetActive(true);
}

void PanelsController::DisableBlockingPanelTransitions() {
  flow_.blockingPanelTransitions().SetActive(false);
}

std::optional<Rect> PanelsController::SheetOnScreen() const {
  // The flag is tested first, so a sheet is reported only between a dialog's request and its
  // departure. Without a sheet the result is empty rather than a rectangle of size zero.
  const Object* sheet = panelAnimatingOrInScreen ? flow_.statusDialog().shownSheet() : nullptr;
  if (!sheet) return std::nullopt;
  return sheet->ScreenRect();
}

bool PanelsController::IsPanelTransitionsActive() const {
  return flow_.blockingPanelTransitions().activeSelf();
}

void PanelsController::OnCancelClick() { DialogOutcomes::OnCancelClick(); }
void PanelsController::OnBackClick() { DialogOutcomes::OnBackClick(); }
void PanelsController::ShowRewardedVideo(int caller) { DialogOutcomes::ShowRewardedVideo(caller); }

void PanelsController::SetAdButtonRewardImage(int index) {
  // Does nothing until a screen has supplied the button's picture, or when the index is outside
  // the list. With three pictures, 0 to 2 are accepted.
  if (!adButtonRewardImage || index < 0 || index >= std::ssize(adButtonRewardImages)) return;
  adButtonRewardImage->sprite = adButtonRewardImages[index];
}

void PanelsController::GamePause(bool isPaused) { pause_.GamePause(isPaused); }

void PanelsController::UpdateProfileValues() { profile_.UpdateProfileValues(); }
void PanelsController::UpdateExtractorPanelValues() { extractor_.UpdateExtractorPanelValues(); }
void PanelsController::UpdateNotificationLEDs() { profile_.UpdateNotificationLEDs(); }
// Names no dialog: whatever listens to OutfitChanged is told.
void PanelsController::UpdatePortrait() { ImageController::OutfitChanged.Raise(); }

// Switches both animators, whichever dialog is open. AnimatePulse and DisableKinderAnimator, in
// contrast, only reach the one on show.
void PanelsController::SetPulseAnimator(bool active) {
  for (Animator* pulse : {&profile_.pulse(), &egg_.pulse()}) pulse->SetEnabled(active);
}

void PanelsController::AnimatePulse() {
  using namespace DialogParts::PulseTrigger;
  // openedDialogType outlives its dialog, so without this test a closed profile or egg dialog
  // would be set pulsing.
  if (!flow_.isShown()) return;
  if (openedDialogType == DialogType::Profile) DialogParts::Pulse(profile_.pulse(), OnLives);
  if (openedDialogType == DialogType::SurpriseEgg) DialogParts::Pulse(egg_.pulse(), OnKinder);
}

// The counterpart of AnimatePulse: it sends the Off trigger of the same pair to the same animator.
// LevelStatusController::DisableAnimator ends up here as well.
void PanelsController::DisableKinderAnimator() {
  using namespace DialogParts::PulseTrigger;
  if (!flow_.isShown()) return;
  if (openedDialogType == DialogType::Profile) profile_.pulse().SetTrigger(OffLives);
  if (openedDialogType == DialogType::SurpriseEgg) egg_.pulse().SetTrigger(OffKinder);
}

void PanelsController::BuyUnlimited() { OptionsController::instance->BuyUnlimitedLives(); }
void PanelsController::AddLife() { OptionsController::instance->AddLife(); }
void PanelsController::LoseLife() { OptionsController::instance->LoseOneLife(); }
void PanelsController::ResetLives() { OptionsController::instance->ResetLives(); }

void PanelsController::InitializeItemPoolForKinder() {
  droppableItemsPool = EggRewards::InitializeItemPoolForKinder();
}

// Rolls from the pool that the constructor filled, taking the equipped abilities into account. The
// result replaces the reward string in the profile, and the save is queued after that so that it
// includes the new roll.
void PanelsController::GenerateKinderRewards(int eggType) {
  Profile& profile = *GameVariables::instance;
  profile.kinderReward = RewardString::Format(
      EggRewards::Roll(eggType, profile.EquippedAbilities(), droppableItemsPool));
  UserController::SaveInQueue();
}

void PanelsController::ToggleKinderItems(bool value) { egg_.ToggleKinderItems(value); }
void PanelsController::InitKinderButtons() { egg_.InitKinderButtons(); }
void PanelsController::HideKinderButtons() { egg_.HideKinderButtons(); }

}  // namespace qv
