/*
 * Arranging takes two passes over the active children, because where the run starts depends on its
 * whole length. The first adds up the steps and the second places the children. Nested groups that
 * fit their content are arranged before they are measured, so their new size counts.
 */
#include "engine/ui/layout_group.h"

namespace qv {
namespace {

// Puts the child's near edge `distance` from the parent's left or top edge.
void PlaceFromStart(Object& child, int axis, float distance, float length) {
  const bool down = axis == 1;
  child.anchorMin[axis] = child.anchorMax[axis] = down ? 1 : 0;
  // Down, with pivot 0.5, length 100 and distance 20: 50 - 20 - 100 = -70, which puts the top edge
  // 20 below the parent's.
  child.position[axis] = child.pivot[axis] * length + (down ? -distance - length : distance);
}

Vec2 Extent(const Object& child) { return child.size * child.scale; }

}  // namespace

void LayoutGroup::Arrange() {
  const int along = static_cast<int>(axis);
  const int across = 1 - along;
  auto shown = object().children() | std::views::filter(&Object::activeSelf);

  float run = 0;
  int index = 0;
  for (Object& child : shown) {
    if (auto* inner = child.Get<LayoutGroup>(); inner && inner->fitContent) inner->Arrange();
    if (index++ % abreast == 0) run += Extent(child)[along] + spacing;
  }
  // Takes off the gap after the last step; with no children, the max keeps that from making the
  // run negative.
  run = std::max(0.0f, run - spacing) + 2 * padding;
  if (fitContent) object().size[along] = run;

  const Vec2 room = object().rect().size();
  float next = padding + (room[along] - run) * alignment;
  index = 0;
  for (Object& child : shown) {
    const Vec2 extent = Extent(child);
    PlaceFromStart(child, along, next, extent[along]);
    if (abreast > 1) {
      const float pitch = extent[across] + spacing;
      const float margin = (room[across] - pitch * static_cast<float>(abreast) + spacing) / 2;
      PlaceFromStart(child, across, margin + pitch * static_cast<float>(index % abreast),
                     extent[across]);
    }
    if (++index % abreast == 0) next += extent[along] + spacing;
  }
}

}  // namespace qv
