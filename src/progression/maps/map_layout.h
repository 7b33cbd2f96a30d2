// Where things stand on the two maps, read from maps/*.json. All of it is measured from the middle
// of the map's picture, with y up.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace qv {

// Where the ship hovers, and what the camera looks at meanwhile.
struct Berth {
  Vec2 ship;
  Vec2 camera;
};

struct WorldLayout {
  struct World {
    Rect place;
    Vec2 label;
    Berth berth;
  };

  static WorldLayout Load();

  Vec2 size;
  std::vector<World> worlds;
  Berth firstVisit;
  Rect styleShop, bot, lightPlug, pyramid;
};

// One for each level of the world.
std::vector<Vec2> LoadLevelPositions(int world);

}  // namespace qv
