// Lines its object's active children up, every frame, in a row, a column or a grid.
#pragma once

#include "engine/object.h"

namespace qv {

enum class Axis { Horizontal, Vertical };

class LayoutGroup : public Component {
 public:
  // Rows run to the right and columns down. Across the axis, children keep the place they have.
  explicit LayoutGroup(Axis direction, float gap = 0) : axis(direction), spacing(gap) {}

  Axis axis;
  float spacing;
  float padding = 0;
  // Where the run lies in a longer rectangle: 0 at its start, 1 at its end.
  float alignment = 0.5f;
  // Makes the object as long as the run, as the content of a scroll view must be.
  bool fitContent = false;
  // Above 1 it is a grid: so many children, of the first one's size, abreast in each step.
  int abreast = 1;

  // Now, rather than at the end of the frame.
  void Arrange();

 private:
  void LateUpdate() override { Arrange(); }
};

}  // namespace qv
