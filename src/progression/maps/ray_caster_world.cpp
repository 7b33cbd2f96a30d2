/*
 * Turns a tap on the map into a ray cast against the map's canvas, and lets the name of the object
 * hit choose what happens. Dialogs and the ad panel each raise a flag through their events. Those
 * flags and the controller's travelling state together decide whether taps count and whether the
 * map may pan and zoom.
 */
#include "progression/maps/ray_caster_world.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/input.h"
#include "engine/localization.h"
#include "engine/raycast.h"
#include "engine/ui/event_system.h"
#include "model/game_variables.h"
#include "platform/random.h"
#include "progression/maps/world_map_object_controller.h"
#include "progression/rewards/unified_ad_controller.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/loader_controller.h"
#include "shell/top_bar/options_controller.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

constexpr float kAdviceSeconds = 3.5f;

void AskPyramid() {
  if (GameController::IsMessageDisplayed(MessageFlag::BotArrived)) {
    OptionsController::instance->OnShowStoriesDialog();
    return;
  }
  AudioController::ButtonTap();
  GameController::ShowMessage(Localize(Random::Pick(Const::HINTS_TEXTS)), ToastMode::Advice,
                              kAdviceSeconds);
}

}  // namespace

void RayCasterWorld::OnEnable() {
  Listen(PanelEvents::PanelIn, [this] { BlockingPanelIn(); });
  Listen(PanelEvents::PanelOut, [this] { BlockingPanelOut(); });
  Listen(UnifiedAdController::PanelIn, [this] { BlockingPanelInAd(); });
  Listen(UnifiedAdController::PanelOut, [this] { BlockingPanelOutAd(); });
}

// `panel` must be one of the two flags that IsBlocked reads, since the line after depends on the
// new value. They are separate because the panels can overlap: if the ad panel closes while a
// dialog is still up, blockingPanel_ keeps the map still.
void RayCasterWorld::SetBlocked(bool& panel, bool blocked) {
  panel = blocked;
  worldController_.SetPanAndZoom(!IsBlocked());
}

bool RayCasterWorld::IsBlocked() const {
  return blockingPanel_ || blockingPanelAd_ || worldController_.isTravelling();
}

void RayCasterWorld::Update() {
  const Pointer& pointer = Input::instance->pointer();
  // The press must have begun in the world, so a tap on the interface does not reach the place
  // behind it.
  if (!raycastUI_ || !pointer.IsTap() || !EventSystem::instance->pressIsInWorld()) return;
  if (IsBlocked() || PanelsController::instance->IsPanelTransitionsActive() ||
      LoaderController::instance->IsLeavingScene()) {
    return;
  }
  const auto hits = RaycastInterface(pointer.pressPosition, &canvasWorld_);
  if (hits.empty()) return;
  Object& place = hits.front()->object();
  // Whatever the ray can hit on this canvas needs an Animator; AddPlace gives a place one along
  // with its HitArea.
  place.Get<Animator>()->Restart(kTapped);
  Visit(place.name);
}

void RayCasterWorld::Visit(std::string_view place) {
  if (place == PlaceName::StyleShop) return GameController::GoToShop();
  if (place == PlaceName::LightPlug) return worldController_.ToggleDarkMode();
  if (place == PlaceName::Bot) return GameController::GoToMarket();
  if (place == PlaceName::Pyramid) return AskPyramid();
  // The index in PlaceName::Worlds is the world's number: "PirateCove" gives 2. A place that is no
  // world must therefore be dealt with above, and the array must keep the order of the worlds.
  EnterWorld(
      static_cast<int>(std::ranges::find(PlaceName::Worlds, place) - PlaceName::Worlds.begin()));
}

void RayCasterWorld::EnterWorld(int world) {
  if (world == 0 && !GameController::IsMessageDisplayed(MessageFlag::WorldWelcome)) {
    GameController::SetMessageDisplayed(MessageFlag::WorldWelcome);
    EventManager::TriggerEvent("WorldFinished");
  }
  worldController_.WorldClicked(world);
}

}  // namespace qv
