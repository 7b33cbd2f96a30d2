// Leads the player through a move of a lesson. It keeps one arrow on whatever is to be tapped next,
// whatever the player does meanwhile, and tells the tutorial when there is nothing left to point
// at.
#pragma once

#include "board/tile_grid.h"
#include "engine/routine.h"

namespace qv {

class Play;

class Guide {
 public:
  explicit Guide(Play& play) : play_(play) {}

  // Ends with the event "ThrowMade", or "ThrowMissed" if the bomb can no longer be thrown.
  void GuideThrow(int bombType, int strength, Coords cell);
  // Ends with the event "DropsPicked".
  void GuideToDrops();
  void Stop();

 private:
  Routine LeadThrow(int bombType, int strength, Coords cell);
  Routine LeadToDrops();
  void PointAtBoard(Vec2 worldPoint);
  void HideArrows();

  Play& play_;
  RoutineId routine_ = RoutineId::None;
};

}  // namespace qv
