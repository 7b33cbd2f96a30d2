// Leads the player through a move of a lesson. It keeps one arrow on whatever is to be tapped next,
// whatever the player does meanwhile, and tells the tutorial when there is nothing left to point
// at.
#pragma once

#include "board/tile_grid.h"
#include "engine/routine.h"

namespace qv {

class AmmoRackController;
class Play;

class Guide {
 public:
  explicit Guide(Play& play) : play_(play) {}

  // Ends with the event "ThrowMade", or "ThrowMissed" if the bomb can no longer be thrown.
  void GuideThrow(int bombType, int strength, Coords cell);
  // Ends with the event "DropsPicked".
  void GuideToDrops();
  void Stop();
  // While a bomb of a colour is led to its cell, that rack throws nowhere else, so that the lesson
  // cannot be left behind with a board it no longer fits. A modifier or a special bomb may go
  // anywhere, as its lesson says.
  bool Refuses(const AmmoRackController& rack, Coords cell) const;

 private:
  Routine LeadThrow(int bombType, int strength, Coords cell);
  Routine LeadToDrops();
  void PointAtBoard(Vec2 worldPoint);
  void HideArrows();

  Play& play_;
  RoutineId routine_ = RoutineId::None;
  const AmmoRackController* ledRack_ = nullptr;
  Coords ledCell_;
};

}  // namespace qv
