/*
 * Turns the pointer's state into board actions, frame by frame. A press counts only if the board
 * was listening when it began, which canPress_ remembers until a release, a blocking panel or a
 * finished long press spends it. While the pointer is down TrackLongPress times it over a rack. On
 * release Tap tries the interface first and passes the point to the board when nothing there
 * catches it.
 */
#include "board/ray_caster.h"

#include "board/board_controller.h"
#include "board/pieces/ammo_rack_controller.h"
#include "board/pieces/dropped_item_controller.h"
#include "board/pieces/tile_controller.h"
#include "engine/camera.h"
#include "engine/raycast.h"
#include "engine/time.h"
#include "engine/ui/scroll_view.h"
#include "shell/active_editor.h"
#include "shell/loader_controller.h"
#include "shell/panel_events.h"
#include "shell/top_bar/options_controller.h"
#include "shell/ui.h"

namespace qv {
namespace {

constexpr double kBubbleSeconds = 0.75;
constexpr double kToastSeconds = 1.35;

// The rack or the piece of interface that a press there falls on. Null for one that goes through
// to the board.
const Object* InterfaceAt(Vec2 point) {
  // Hits that are neither above the tutorial's canvas order nor tagged are passed over, so plain
  // decoration does not stop a press.
  for (const HitArea* hit : RaycastInterface(point)) {
    const Object& object = hit->object();
    const Canvas* canvas = object.GetInParent<Canvas>();
    const bool isOverlay = canvas && canvas->sorting.order > CanvasOrder::Tutorial;
    if (isOverlay || object.tag == AmmoRackController::kButtonTag || object.tag == ui::kButtonTag)
      return &object;
  }
  return nullptr;
}

AmmoRackController* RackOf(const Object* hit) {
  return hit ? hit->GetInParent<AmmoRackController>() : nullptr;
}

bool TakesTaps(const AmmoRackController& rack) {
  return !OptionsController::instance->RacksBlockingEnabled && !rack.rackLockedForRaycast;
}

bool IsBoardListening() {
  const auto isDialogue = [](const HitArea* hit) {
    return hit->object().name.find("Vertical") != std::string::npos;
  };
  // A dialogue is recognised by a hit at the screen's centre whose object name contains
  // "Vertical", so renaming such an object would let taps through to the board.
  const Vec2 centerPosition = Screen::Size() / 2.0f;
  const std::vector<HitArea*> resultsUITutorial = RaycastInterface(centerPosition);
  return !LoaderController::instance->IsLeavingScene() &&
         (!ActiveEditor::instance || ActiveEditor::instance->isPlaymode()) &&
         std::ranges::none_of(resultsUITutorial, isDialogue);
}

template <class T>
T* FirstOf(const std::vector<Object*>& hits) {
  for (const Object* hit : hits) {
    if (T* found = hit->Get<T>()) return found;
  }
  return nullptr;
}

}  // namespace

void RayCaster::OnEnable() {
  Listen(PanelEvents::PanelIn, [this] { BlockingPanelIn(); });
  Listen(PanelEvents::PanelOut, [this] { BlockingPanelOut(); });
}

void RayCaster::BlockingPanelIn() { SetBlockingPanel(true); }

void RayCaster::BlockingPanelOut() { SetBlockingPanel(false); }

void RayCaster::SetBlockingPanel(bool blocking) {
  blockingPanel_ = blocking;
  Camera::instance->panAndZoom = !blocking;
  // A press held while a panel comes or goes is dropped, so its release cannot turn into a tap.
  canPress_ = false;
  EndLongPress();
}

void RayCaster::Update() {
  const Pointer& pointer = Input::instance->pointer();
  if (blockingPanel_) return;
  // Asked at the press too, since the click that ends a dialogue is handled before this runs.
  if (pointer.phase == PointerPhase::Began) canPress_ = IsBoardListening();
  if (!canPress_) return;
  if (pointer.IsDown()) return TrackLongPress(pointer);

  canPress_ = false;
  EndLongPress();
  // Takes the point where the press began. The board is asked again because a dialogue may have
  // opened since.
  if (pointer.IsTap() && IsBoardListening()) Tap(pointer.pressPosition);
}

bool RayCaster::IsStripAtRest() const { return std::abs(scrollRect_.velocity()) < maxVelocity; }

void RayCaster::TrackLongPress(const Pointer& pointer) {
  const bool mayArm =
      pointer.phase == PointerPhase::Began ||
      (pointer.phase == PointerPhase::Moved && pointer.device != PointerDevice::Mouse);
  // The exchange starts the clock once per arming, so later Moved phases do not reset it. After
  // EndLongPress a moving touch arms again from zero, while a mouse needs a new press.
  if (mayArm && !std::exchange(pressingForLongpress_, true)) startPressTime_ = Time::UnscaledNow();
  if (!pressingForLongpress_) return;

  AmmoRackController* rack = RackOf(InterfaceAt(pointer.position));
  // Until the info bar shows, rackForInfo_ is empty and sliding to another rack keeps the time;
  // after that, changing racks ends the long press.
  const bool leftRack = !rack || (rackForInfo_ && rackForInfo_.get() != rack);
  if (leftRack || !IsStripAtRest()) return EndLongPress();

  const double held = Time::UnscaledNow() - startPressTime_;
  if (held > kBubbleSeconds) {
    rackForInfo_ = rack;
    rack->EnableInfoBar();
  }
  if (held <= kToastSeconds) return;
  if (TakesTaps(*rack)) {
    rack->TriggerExplosion();
    rack->DisableInfoBar(/*instant=*/true);
    rack->ShowBombInfo();
    // Emptied so that EndLongPress below does not close the bar a second time.
    rackForInfo_ = {};
  }
  canPress_ = false;
  EndLongPress();
}

void RayCaster::EndLongPress() {
  pressingForLongpress_ = false;
  if (AmmoRackController* rack = std::exchange(rackForInfo_, {}).get()) rack->DisableInfoBar();
}

void RayCaster::Tap(Vec2 point) {
  const Object* hit = InterfaceAt(point);
  if (!hit) return TapBoard(point);
  const AmmoRackController* rack = RackOf(hit);
  // A hit on a button or on a rack that takes no taps ends here, without reaching the board behind
  // it.
  if (rack && TakesTaps(*rack)) board_.setActiveAmmoRack(rack->index);
}

void RayCaster::TapBoard(Vec2 point) {
  const std::vector<Object*> resultsBoard = RaycastColliders(point);
  // The whole list is searched for an item before tiles are considered, so an item wins even when
  // a tile is hit first.
  if (auto* item = FirstOf<DroppedItemController>(resultsBoard)) {
    board_.pickupItem(*item);
  } else if (const auto* tile = FirstOf<TileController>(resultsBoard)) {
    board_.launchBomb(tile->row, tile->column);
  }
}

}  // namespace qv
