/*
 * Opens the world map on the ship's berth and runs the trips that end in the level scene.
 * WorldClicked checks the lock, blocks the map, stores the new selection and starts Travel; when a
 * world has just been completed, Start launches TravelOnwards, which makes that click for the
 * player. The travelling state is shared with RayCasterWorld, which ignores taps while it is set.
 */
#include "progression/maps/world_map_object_controller.h"

#include "engine/assets.h"
#include "engine/camera.h"
#include "engine/localization.h"
#include "engine/ui/image.h"
#include "model/checked_prefs.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/maps/world_ship.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/top_bar/options_controller.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

constexpr float kOnwardsDelay = 0.5f;

// The moments of a trip, in seconds from its start.
constexpr float kBackAtShip = 0.5f;
constexpr float kWarpedIn = 1;
constexpr float kCrossed = 2;
constexpr float kWarpedOut = 3.2f;

// Any wider, and the top bar would hide part of the highest planet.
MapView ViewOf(const WorldLayout& layout) {
  // The limits are centred on the origin because the layout is measured from the picture's middle.
  // Sizes are half heights: the widest view, 1700, shows 3400 units from top to bottom.
  return {.limits = Rect::Around({0, 0}, layout.size),
          .closest = 850,
          .initial = 1220,
          .widest = 1700,
          .zoomKey = "cameraSizeWorld"};
}

// Right of the middle and above it: for a place of 400 by 300 centred on the origin, the tip is at
// (100, 66).
Vec2 ArrowTip(const Rect& place) { return place.center() + place.size() * Vec2(0.25f, 0.22f); }

}  // namespace

// The base class is built first, so ViewOf and ArrowTip read `layout` before it is moved into
// layout_.
WorldMapObjectController::WorldMapObjectController(Object& root, WorldLayout layout,
                                                   const Scene& scene)
    : MapController(root, ViewOf(layout), ArrowTip(layout.worlds.front().place)),
      layout_(std::move(layout)),
      scene_(scene),
      plugImages_{LoadSprite("world/props/plug"), LoadSprite("world/props/plugDark")},
      pyramidImages_{LoadSprite("world/props/pyramid"), LoadSprite("world/props/pyramidDark")} {}

void WorldMapObjectController::Start() {
  const GameVariables& vars = *GameVariables::instance;
  ShowTheme();
  // Read once and kept for the whole scene. RayCasterWorld::EnterWorld sets the message flag
  // before it calls WorldClicked, which still has to know that the ship lies at the first berth.
  firstVisit_ = !vars.IsMessageDisplayed(MessageFlag::WorldWelcome);
  const WorldLayout::World& selected = layout_.worlds[vars.selectedWorld];
  const Berth& berth = firstVisit_ ? layout_.firstVisit : selected.berth;
  scene_.ship.MoorAt(berth.ship);
  scene_.rainbowStarsImage.object().position = selected.place.center();
  cameraFocus_ = berth.camera;
  OpenOn(cameraFocus_);

  if (firstVisit_) {
    AudioController::DialogStart();
    EventManager::TriggerEvent("WorldWelcome");
  }
  if (vars.worldCompleteAnimation) StartRoutine(TravelOnwards());
  AnnounceGameComplete();
}

void WorldMapObjectController::ShowTheme() {
  const int theme = GameVariables::instance->isDarkMode ? 1 : 0;
  scene_.background.sprite = GameController::worldBackground(theme);
  scene_.rainbowStarsImage.sprite = GameController::rainbowStarImages(theme);
  scene_.plug.sprite = plugImages_[theme];
  scene_.pyramidImage.sprite = pyramidImages_[theme];
}

void WorldMapObjectController::AnnounceGameComplete() {
  GameVariables& vars = *GameVariables::instance;
  // The request is cleared even if the message was shown before, so it cannot linger until a later
  // visit to the map.
  if (!std::exchange(vars.gameComplete, false)) return;
  if (vars.IsMessageDisplayed(MessageFlag::GameComplete)) return;
  AudioController::DialogStart();
  EventManager::TriggerEvent("GameComplete");
  vars.SetMessageDisplayed(MessageFlag::GameComplete);
  UserController::SaveInQueue();
}

void WorldMapObjectController::WorldClicked(int world) {
  GameVariables& vars = *GameVariables::instance;
  toWorld_ = world;
  // While worldCompleteAnimation is set, the click is taken for the one from TravelOnwards and
  // makes no tap sound. Clearing it here also keeps the next Start from travelling again.
  if (!std::exchange(vars.worldCompleteAnimation, false)) AudioController::ButtonTap();
  // Refused before SetTravelling, so the map stays free for another tap.
  if (vars.worldStatus[toWorld_] == WorldStatus::Locked) {
    GameController::ShowMessage(Localize("Msg.WorldLocked"), ToastMode::Locked);
    return;
  }
  SetTravelling(true);
  // The ship is already there, so the levels open at once. On a first visit it is not, even if the
  // world is the selected one, and the trip is made.
  if (!firstVisit_ && toWorld_ == vars.selectedWorld) {
    if (!moveCamera_) GameController::ChangeScene(SceneName::Level);
    return;
  }

  // Must be taken before selectedWorld changes, or the trip would start at its own destination.
  const Berth from = firstVisit_ ? layout_.firstVisit : layout_.worlds[vars.selectedWorld].berth;
  vars.selectedWorld = toWorld_;
  // The selected level survives only a return to the world noted before the shop: with 3 noted,
  // going to 3 keeps it, going to 4 starts at level 0. The note is then cleared, so it counts
  // once.
  if (vars.worldBeforeShop != toWorld_) vars.selectedLevel = 0;
  vars.worldBeforeShop = Profile::kNoWorldBeforeShop;
  UserController::SaveInQueue();
  StartRoutine(Travel(from, layout_.worlds[toWorld_].berth));
}

void WorldMapObjectController::ToggleDarkMode() {
  AudioController::ButtonTap();
  bool& dark = GameVariables::instance->isDarkMode;
  dark = !dark;
  CheckedPrefs::SetInt(PrefKey::DarkMode, dark);
  ShowTheme();
  PanelsController::instance->RaiseRefreshColors();
  PanelsController::instance->SetAdButtonColor();
  OptionsController::instance->SetAdButtonColor();
}

void WorldMapObjectController::HideLastDialogue() { EventManager::HideLastDialogue(); }

// travelling_ is set as well as pan and zoom, because RayCasterWorld sets those again when a panel
// closes and asks isTravelling() first.
void WorldMapObjectController::SetTravelling(bool travelling) {
  travelling_ = travelling;
  SetPanAndZoom(!travelling);
  if (travelling) {
    PanelsController::instance->EnableBlockingPanelTransitions();
  } else {
    PanelsController::instance->DisableBlockingPanelTransitions();
  }
}

// Lets MoveTo apply the limits, reads where the camera ended up and puts it back, all without a
// frame between. The answer holds for the current zoom, which a trip keeps fixed by turning
// zooming off.
Vec2 WorldMapObjectController::WithinReach(Vec2 point) {
  const Vec2 before = camera().position();
  camera().MoveTo(point);
  return std::exchange(camera().object().position, before);
}

Routine WorldMapObjectController::TravelOnwards() {
  SetTravelling(true);
  co_await Seconds{kOnwardsDelay};
  // Should the next world refuse, the map must not stay blocked.
  SetTravelling(false);
  const int lastWorld = Const::WORLDS_COUNT_FOR_DATA_REF - 1;
  // After the last world the sum is cut back to that world itself, so the click is on the world
  // already selected.
  WorldClicked(std::min(GameVariables::instance->selectedWorld + 1, lastWorld));
}

// The berths are taken by value because the routine outlives the call that started it. One clock,
// `count`, runs through all the phases, so what one frame overshoots is carried into the next
// phase.
Routine WorldMapObjectController::Travel(Berth from, Berth to) {
  moveCamera_ = true;
  const Vec2 currentCoordsCamera = camera().position();
  // Both ends are brought within the limits beforehand; otherwise the camera would stand at the
  // edge for part of the glide while the target moved on beyond it.
  const Vec2 fromCoordsCamera = WithinReach(from.camera);
  const Vec2 toCoordsCamera = WithinReach(to.camera);
  float count = 0;

  scene_.ship.WarpIn(from.ship, to.ship);
  for (; count <= kWarpedIn; count += Time::Delta()) {
    // The camera is back at the ship by 0.5 s, halfway through this phase; after that the argument
    // exceeds 1 and SmoothStep has to hold its end value.
    camera().MoveTo(SmoothStep(currentCoordsCamera, fromCoordsCamera, count / kBackAtShip));
    co_await NextFrame{};
  }
  for (; count <= kCrossed; count += Time::Delta()) {
    // Runs from 0 to 1 over this phase: at 1.5 s it is 0.5.
    const float progress = (count - kWarpedIn) / (kCrossed - kWarpedIn);
    camera().MoveTo(SmoothStep(fromCoordsCamera, toCoordsCamera, progress));
    scene_.ship.Streak(progress);
    co_await NextFrame{};
  }
  // The last frame of the loop may fall short of 1, so the camera is set on its goal here.
  camera().MoveTo(toCoordsCamera);
  scene_.ship.WarpOut();
  // Waits out the rest of the trip: if the loop ended at 2.02 s, 1.18 s remain.
  co_await Seconds{kWarpedOut - count};
  GameController::ChangeScene(SceneName::Level);
  moveCamera_ = false;
}

}  // namespace qv
