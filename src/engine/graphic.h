// What every visible component has: a tint, and a place in the drawing order.
#pragma once

#include <optional>

#include "engine/object.h"
#include "engine/placement.h"

namespace qv {

class Graphic : public Component {
 public:
  Color color;
  // Its own place in the order. Without one it takes that of the canvas or group it is in.
  std::optional<Sorting> sorting;

 protected:
  virtual void Paint(Painter& painter, const Placement& at) = 0;

 private:
  void Draw(Painter& painter, const Placement& at) final {
    Placement sorted = at;
    sorted.sorting = sorting.value_or(at.sorting);
    Paint(painter, sorted);
  }
};

// Gives one place in the drawing order to all that is on and below its object.
class SortingGroup : public Component {
 public:
  explicit SortingGroup(Sorting place = {}) : sorting(place) {}

  Sorting sorting;

 private:
  void Adjust(Placement& placement) const override { placement.sorting = sorting; }
};

}  // namespace qv
