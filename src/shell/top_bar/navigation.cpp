#include "shell/top_bar/navigation.h"

#include "engine/localization.h"
#include "engine/stage.h"
#include "model/game_variables.h"
#include "model/level_catalogue.h"
#include "progression/shop/shop_controller.h"
#include "shell/active_board.h"
#include "shell/active_editor.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/loader_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv::Navigation {
namespace {

// Where Back leads when there is no trip to return from.
constexpr std::pair<std::string_view, std::string_view> kWayBack[] = {
    {SceneName::World, SceneName::Welcome},
    {SceneName::Developer, SceneName::World},
    {SceneName::Level, SceneName::World}};

bool BombsAreFlying() { return ActiveBoard::instance && ActiveBoard::instance->HasBombsInFlight(); }

void StepBack() {
  const std::string& scene = Stage::instance->activeScene();
  if (scene == SceneName::Board) return OptionsController::BackClicked.Raise();
  for (const auto& [from, to] : kWayBack) {
    if (scene == from) return GameController::ChangeScene(to);
  }
}

}  // namespace

bool LastBombIsThrowing() {
  if (!BombsAreFlying() || ActiveBoard::instance->GetNumberOfNonSpecialBombs() > 0) return false;
  GameController::ShowMessage(Localize("_05_BombsAreFlying"), ToastMode::Error);
  return true;
}

bool IsRefused() { return LoaderController::instance->IsLeavingScene() || LastBombIsThrowing(); }

void Back() {
  AudioController::ButtonTap();
  if (IsRefused()) return;
  if (GameVariables::instance->previousScenes.empty()) return StepBack();
  if (ShopController::instance && ShopController::instance->isChangedData()) {
    PanelsController::instance->ShowDialog(DialogType::SaveChanges);
    OptionsController::instance->previousAction = OptionsController::kBackAction;
  } else {
    GameController::ReturnFromTrip();
  }
}

void Resume() {
  AudioController::ButtonTap();
  const Profile& profile = *GameVariables::instance;
  const int world = profile.selectedWorld;
  const bool mapUnseen = world > 0 && profile.selectedLevel == 0 &&
                         !profile.IsMessageDisplayed(LevelCatalogue::LevelMapFlag(world));
  GameController::ChangeScene(mapUnseen ? SceneName::Level : SceneName::Board);
}

void ShowAbout() {
  AudioController::ButtonTap();
  if (IsRefused()) return;
  if (!Stage::instance->IsLoaded(SceneName::About)) {
    return GameController::TakeTripTo(SceneName::About);
  }
  GameController::ShowMessage(Localize("Msg.AlreadyAboutPage"), ToastMode::Info);
}

void EndEditorPlaymode() {
  if (BombsAreFlying()) {
    return GameController::ShowMessage("Wait for bombs to land.", ToastMode::Error);
  }
  OptionsController::instance->SetEndEditorPlaymodeButtonActive(false);
  if (ActiveEditor::instance) ActiveEditor::instance->EndPlaymode();
}

void NoteFirstUse(int flag) {
  if (GameController::IsMessageDisplayed(flag)) return;
  GameController::SetMessageDisplayed(flag);
  OptionsController::instance->Save();
}

}  // namespace qv::Navigation
