// The root of a piece of interface that stays put on the screen whatever the camera does. It is
// 1080 by 1920 units. (Interface that lives in the world needs no canvas, only a SortingGroup.)
#pragma once

#include "engine/graphic.h"
#include "engine/screen.h"

namespace qv {

class Canvas : public SortingGroup {
 public:
  // Canvases of a higher order lie on top.
  static Canvas& Create(Object& parent, std::string_view name, int order) {
    Object& object = parent.AddChild(name).Sized(Screen::kCanvasSize);
    object.pinnedToScreen_ = true;
    auto& canvas = object.Add<Canvas>();
    canvas.sorting = {SortingLayer::UiSort, order};
    return canvas;
  }

  // A canvas scales with the screen, its width filling the viewport. At a constant pixel size each
  // unit takes scaleFactor pixels, whatever the screen.
  void SetConstantPixelSize(float scaleFactor) { object().pixelsPerCanvasUnit_ = scaleFactor; }
  bool scalesWithScreen() const { return object().pixelsPerCanvasUnit_ == 0; }
  float scaleFactor() const { return object().pixelsPerCanvasUnit_; }
};

// Cuts all that is below its object to that object's rectangle.
class ClipMask : public Component {
 private:
  void Adjust(Placement& at) const override {
    at.clip = Intersection(at.clip, at.toScreen.Bounds(at.rect));
  }
};

}  // namespace qv
