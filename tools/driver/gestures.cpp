/*
 * Turns dice rolls into pointer and key events for a Driver. Most gestures start from Aim, which
 * picks a control, a board cell or any point at all, and then press, drag or type there through
 * the driver. Since the choices come from the shared dice, the order of the rolls is part of what
 * a seed replays. Throw knows the racks and the solution, so that random play also makes real
 * moves.
 */
#include "driver/gestures.h"

#include "board/pieces/dropped_item_controller.h"
#include "board/pieces/tile_controller.h"
#include "driver/board_play.h"
#include "engine/screen.h"
#include "engine/stage.h"
#include "engine/ui/hit_area.h"

namespace qv {
namespace {

using Kind = InputEvent::Kind;

constexpr const char* kKeys[] = {"Ann", "WWWWWWWWWWWW",   "Жёлудь", "  ", "\b\b\b\b", "\n", "é\"\\",
                                 "{0}", "{%PlayerName%}", "-1",     "30", "506"};

}  // namespace

Vec2 Gestures::Anywhere() { return Screen::Size() * Vec2{dice_.Fraction(), dice_.Fraction()}; }

Vec2 Gestures::AnyControl() {
  std::vector<const Object*> controls;
  Stage::instance->Walk([&](Component& component, const Placement&) {
    if (dynamic_cast<HitArea*>(&component)) controls.push_back(&component.object());
  });
  // A control that cannot be tapped is struck from the list and another is drawn, so the loop ends
  // after at most one try per control.
  while (!controls.empty()) {
    const auto control = controls.begin() + dice_.Below(controls.size());
    if (driver_.CanTap(**control)) return Driver::PointOf(**control);
    controls.erase(control);
  }
  return Anywhere();
}

Vec2 Gestures::AnyCell() {
  const Play& play = BoardPlay::Current();
  // With items lying on the board, about half the picks go to one of them instead of a tile.
  if (const auto& drops = play.pickups.droppedItemsOverall(); !drops.empty() && dice_.Percent(50)) {
    return Screen::FromWorld().Point(dice_.Pick(drops)->object().WorldPosition());
  }
  if (play.tiles.boardTiles().empty()) return Anywhere();
  const TileController* tile = dice_.Pick(play.tiles.boardTiles());
  return BoardPlay::PointOfCell(tile->row, tile->column);
}

Vec2 Gestures::Aim() {
  // Of 100 aims, about 15 land anywhere. On a board, 30% of the other 85, some 25, go to a cell
  // and the rest to a control.
  if (dice_.Percent(15)) return Anywhere();
  return BoardController::instance && dice_.Percent(30) ? AnyCell() : AnyControl();
}

void Gestures::Tap() { driver_.TapAt(Aim()); }

void Gestures::DoubleTap() {
  const Vec2 point = Aim();
  driver_.TapAt(point);
  driver_.Frames(dice_.Below(12));
  driver_.TapAt(point);
}

void Gestures::TapTwoThings() {
  // The list is complete before the loop begins, so both points are chosen from the screen as it
  // was before the first tap.
  for (const Vec2 point : {Aim(), Aim()}) driver_.TapAt(point);
}

void Gestures::Hold() {
  HoldDuring([this] { driver_.Frames(dice_.Below(110)); });
}

void Gestures::HoldDuring(const std::function<void()>& meanwhile) {
  const Vec2 point = Aim();
  driver_.Press(point);
  meanwhile();
  // The finger ends where it went down, whatever `meanwhile` did; one time in five the press is
  // cancelled instead of released.
  driver_.Send({dice_.Percent(20) ? Kind::PointerCancel : Kind::PointerUp, driver_.options.device,
                0, point});
}

void Gestures::Drag() {
  const Vec2 from = Aim();
  const Vec2 to = Anywhere();
  driver_.Drag(from, to, /*fling=*/dice_.Percent(50));
}

void Gestures::Zoom() {
  if (driver_.options.device == PointerDevice::Mouse) {
    return driver_.Send({.kind = Kind::Wheel,
                         .position = Aim(),
                         .wheel = static_cast<float>(dice_.Between(-10, 10))});
  }
  // Finger 0 stays down at the aimed point while finger 1 lands, moves twice and lifts, which
  // makes a pinch with random ends.
  HoldDuring([this] {
    for (const Kind kind :
         {Kind::PointerDown, Kind::PointerMove, Kind::PointerMove, Kind::PointerUp}) {
      driver_.Send({kind, PointerDevice::Touch, /*finger=*/1, Anywhere()});
    }
  });
}

void Gestures::Type() { driver_.Type(dice_.Pick(kKeys)); }

void Gestures::Throw() {
  if (!BoardController::instance) return Tap();
  const Play& play = BoardPlay::Current();
  std::vector<AmmoRackController*> loaded;
  for (const Racks& pair : play.racks.ammoRackControllers()) {
    if (pair.ammoRack->supply > 0) loaded.push_back(pair.ammoRack);
  }
  if (loaded.empty()) return Tap();
  AmmoRackController* rack = dice_.Pick(loaded);
  Vec2 target = AnyCell();
  for (const Hint& move : play.hintBombs.hints) {
    // Each matching move is taken with a 60% chance. With two matches the first gets 60%, the
    // second 24%, and the random cell keeps 16%.
    if (move.bombType == rack->type && move.bombStrength == rack->strength && dice_.Percent(60)) {
      target = BoardPlay::PointOfCell(move.row, move.col);
      break;
    }
  }
  if (play.racks.selected() != rack) driver_.TapAt(Driver::PointOf(rack->getBombButton()));
  driver_.TapAt(target);
}

}  // namespace qv
