// What lies under a point of the screen. Colliders stand for things in the world, hit areas for
// the interface.
#pragma once

#include <vector>

#include "engine/object.h"

namespace qv {

class HitArea;

// A box around its object's origin. Disable it to let rays through.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec2 boxSize = {1, 1}) : size(boxSize) {}

  Vec2 size;
};

// Both list what they hit from front to back.
std::vector<Object*> RaycastColliders(Vec2 screenPoint);
// With `canvas`, only what is on or below that object.
std::vector<HitArea*> RaycastInterface(Vec2 screenPoint, const Object* canvas = nullptr);

}  // namespace qv
