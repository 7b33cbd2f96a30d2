/*
 * Walks the stage, tests the point against each target in that target's own frame, and returns the
 * hits in reverse drawing order.
 */
#include "engine/raycast.h"

#include "engine/stage.h"
#include "engine/ui/hit_area.h"

namespace qv {
namespace {

template <class T, class Shape>
std::vector<T*> Raycast(Vec2 point, Shape shapeOf) {
  std::vector<std::pair<Sorting, T*>> hits;
  Stage::instance->Walk([&](Component& component, const Placement& at) {
    T* target = dynamic_cast<T*>(&component);
    // Without area the inverse sends every point to the origin, and a box around the origin would
    // then be hit from anywhere.
    if (!target || !at.clip.Contains(point) || !at.toScreen.HasArea()) return;
    if (shapeOf(*target, at).Contains(at.toScreen.Inverse().Point(point)))
      hits.emplace_back(at.sorting, target);
  });
  // Stability keeps tree order among equals, and the reversal then puts the later one first: A and
  // B alike with C above give C, B, A.
  std::ranges::stable_sort(hits, {}, [](const auto& hit) { return hit.first; });
  std::vector<T*> frontFirst;
  for (const auto& hit : hits | std::views::reverse) frontFirst.push_back(hit.second);
  return frontFirst;
}

}  // namespace

std::vector<Object*> RaycastColliders(Vec2 screenPoint) {
  const auto box = [](const BoxCollider& collider, const Placement&) {
    return Rect::Around({0, 0}, collider.size);
  };
  std::vector<Object*> objects;
  // An object with two colliders under the point is listed twice.
  for (BoxCollider* collider : Raycast<BoxCollider>(screenPoint, box))
    objects.push_back(&collider->object());
  return objects;
}

std::vector<HitArea*> RaycastInterface(Vec2 screenPoint, const Object* canvas) {
  auto hits = Raycast<HitArea>(screenPoint, [](const HitArea& area, const Placement& at) {
    // Padding is in the area's own units, so it scales with the object.
    return Rect{at.rect.min - area.padding, at.rect.max + area.padding};
  });
  if (canvas) std::erase_if(hits, [&](HitArea* hit) { return !hit->object().IsWithin(*canvas); });
  return hits;
}

}  // namespace qv
