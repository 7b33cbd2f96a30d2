/*
 * Runs the map of one world's levels: it places the buttons, opens the view on the selected level
 * and sends the player to the board when a level is tapped. On a first visit it starts a tutorial
 * event and raises isTutorial_, which makes blocking panels lock the buttons as well as the view
 * until EnableAfterTutorial is called. The order of buttons_ matches the level numbers, and the
 * selected world and level live in GameVariables, which the buttons read too.
 */
#include "progression/maps/level_controller.h"

#include "engine/animator.h"
#include "engine/localization.h"
#include "engine/screen.h"
#include "model/game_variables.h"
#include "model/level.h"
#include "model/level_buffer.h"
#include "model/level_catalogue.h"
#include "model/user_controller.h"
#include "platform/log.h"
#include "progression/maps/level_button_controller.h"
#include "progression/maps/level_map_mascot.h"
#include "shell/audio_controller.h"
#include "shell/game_controller.h"
#include "shell/loader_controller.h"
#include "shell/panel_events.h"
#include "shell/ui.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

// Indexed by world, so the names must stay in the order of the worlds.
constexpr const char* kFirstVisitEvents[] = {
    "LevelWelcome",     "LevelTower",        "LevelCove",     "LevelPark",
    "LevelRocket",      "LevelSnail",        "LevelBoilers",  "LevelStation",
    "LevelSmallPlanet", "LevelMediumPlanet", "LevelBigPlanet"};

constexpr float kButtonSize = 180;
constexpr Vec2 kArrowOffset{60, 60};
constexpr float kPopStagger = 0.018f;

// It opens on the whole constellation, upright and in the middle of the picture.
MapView ViewOf(Vec2 pictureSize) {
  // The view size is half the visible height, so half the picture's height shows it from top to
  // bottom. As this is also the widest view, the player can zoom in from it but not further out.
  const float whole = pictureSize.y / 2;
  return {
      .limits = Rect::Around({0, 0}, Screen::kCanvasSize * (pictureSize.y / Screen::kCanvasSize.y)),
      .closest = 1000,
      .initial = whole,
      .widest = whole,
      .zoomKey = "cameraSizeLevel"};
}

// The buttons swell one after the other, which shows the way through the constellation.
void Ripple(Object& button, int level) {
  // Level 10 starts at 0.3 + 10 * 0.018 = 0.48 seconds, peaks at 0.6 and is back to its size at
  // 0.82.
  const float start = 0.3f + level * kPopStagger;
  auto& animator = button.Add<Animator>();
  animator.Add(Clip("Ripple").Key("", Property::Scale,
                                  {{start, 1}, {start + 0.12f, 1.18f}, {start + 0.34f, 1}}));
  animator.defaultState = "Ripple";
}

}  // namespace

// The base is built before scene_, so it can still read `scene` before the move empties it. There
// must be at least one button position, as the first one is read here.
LevelController::LevelController(Object& root, Scene scene)
    : MapController(root, ViewOf(scene.pictureSize),
                    scene.buttonPositions.front()->position + kArrowOffset),
      scene_(std::move(scene)) {}

void LevelController::OnEnable() {
  MapController::OnEnable();
  Listen(PanelEvents::PanelIn, [this] { BlockingPanelIn(); });
  Listen(PanelEvents::PanelOut, [this] { BlockingPanelOut(); });
}

void LevelController::Start() {
  GameVariables& vars = *GameVariables::instance;
  for (int level = 0; level < std::ssize(scene_.buttonPositions); ++level) {
    vars.levelButtonCoords[level] = scene_.buttonPositions[level]->position;
    AddButton(level);
  }
  // The loop above has to come first, because it stores the coordinates that are read here.
  OpenOn(vars.levelButtonCoords[vars.selectedLevel]);

  if (!vars.IsMessageDisplayed(LevelCatalogue::LevelMapFlag(vars.selectedWorld))) {
    // The flag goes up before the event, so that a panel opened by the event already finds the
    // tutorial running in BlockingPanelIn.
    isTutorial_ = true;
    EventManager::TriggerEvent(kFirstVisitEvents[vars.selectedWorld]);
  }
  if (isTutorial_) AudioController::DialogStart();
}

void LevelController::AddButton(int level) {
  Button& button =
      ui::Hotspot(*scene_.buttonPositions[level], fmt::format("Level{}", level + 1),
                  {0, 0, kButtonSize, kButtonSize}, [this, level] { OnLevelClicked(level); });
  // The buttons are disabled during the tutorial, and full alpha keeps them from fading then.
  button.disabledAlpha = 1;
  button.object().Add<LevelButtonController>(button.object()).SetValues(level);
  Ripple(button.object(), level);
  buttons_.push_back(&button);
}

void LevelController::OnLevelClicked(int level) {
  // A further tap while the scene is already changing must not select another level or start a
  // second change.
  if (LoaderController::instance->IsLeavingScene()) return;
  GameVariables& vars = *GameVariables::instance;
  AudioController::ButtonTap();
  if (vars.levelStatus[vars.selectedWorld][level] == LevelStatus::Locked) {
    GameController::ShowMessage(Localize("Msg.LevelLocked"), ToastMode::Locked);
    return;
  }
  // The board would only say so and come back.
  if (!Util::GetLevelObject(vars.selectedWorld, level).IsPlayable()) return;
  // This looks at the selection as it was before the tap, since selectedLevel is not updated until
  // below.
  if (vars.IsSelected(0, 0) && !vars.IsMessageDisplayed(MessageFlag::LevelWelcome)) {
    vars.SetMessageDisplayed(MessageFlag::LevelWelcome);
    EventManager::TriggerEvent("LevelLessonFinished");
  }
  // Tapping the level already selected skips the ship's trip and the refresh, but still opens the
  // board.
  if (level != vars.selectedLevel) {
    vars.selectedLevel = level;
    scene_.glimoObject.TravelTo(scene_.buttonPositions[level]->position);
    AudioController::Wind();
    for (int other = 0; other < std::ssize(buttons_); ++other) {
      buttons_[other]->object().Get<LevelButtonController>()->SetSelectedLevel(other);
    }
  }
  GameController::ChangeScene(SceneName::Board);
  // Saving comes after the new selection is stored, so that the save includes it.
  UserController::SaveInQueue();
  UserController::SaveLocalLoggedUserBackup();
}

// Undoes what BlockingPanelIn locked. With the flag down, later panels hold back just the pan and
// zoom and give them back on closing.
void LevelController::EnableAfterTutorial() {
  SetButtonsInteractable(true);
  isTutorial_ = false;
  SetPanAndZoom(true);
}

void LevelController::SetMessageDisplayed(int msgNo) { GameController::SetMessageDisplayed(msgNo); }

void LevelController::SetButtonsInteractable(bool interactable) {
  for (Button* button : buttons_) button->interactable = interactable;
}

void LevelController::BlockingPanelIn() {
  SetPanAndZoom(false);
  if (isTutorial_) SetButtonsInteractable(false);
}

void LevelController::BlockingPanelOut() {
  // Between the panels of a tutorial the view stays locked; EnableAfterTutorial is what frees it.
  if (!isTutorial_) SetPanAndZoom(true);
  EventManager::HideLastDialogue();
}

}  // namespace qv
