// The scene's view of the world, which the player pans by dragging and zooms by pinch or wheel.
// Its size is half the height that it shows.
#pragma once

#include <optional>

#include "engine/object.h"

namespace qv {

class Camera : public SingletonComponent<Camera> {
 public:
  // What to show, and the part of the canvas to show it in.
  struct ContentFit {
    Rect content;
    Rect window;
  };

  Camera(float size, Color background) : backgroundColor(background), size_(size) {}

  // Raised with the width and height shown, after a zoom by the player or by ResizeTo.
  Event<Vec2> Resized;

  Color backgroundColor;
  bool panAndZoom = true;
  float minSize = 0.01f;
  float maxSize = 1e6f;
  // The view stays inside, and is centred on an axis where it is the larger.
  std::optional<Rect> limits;

  Vec2 position() const { return object().position; }
  float orthographicSize() const { return size_; }
  Vec2 ViewSize() const;
  Vec2 ScreenToWorld(Vec2 screenPoint) const;

  // Stops any glide.
  void MoveTo(Vec2 point);
  void ResizeTo(float size, float seconds = 0);
  // Shows all of the content, as large as `minimumSize` allows. Raises nothing.
  void Fit(const ContentFit& fit, float minimumSize = 0);

 private:
  void LateUpdate() override;
  void Pan();
  void Zoom();
  void SetSize(float size);
  void KeepInLimits();
  Routine Ease(float to, float seconds);

  float size_;
  Vec2 glide_{0, 0};
  bool dragging_ = false;
  RoutineId easing_ = RoutineId::None;
};

}  // namespace qv
