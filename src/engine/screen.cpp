/*
 * Works out the transforms that put canvas or world units onto viewport pixels, with the canvas's
 * origin or the camera's position in the middle.
 */
#include "engine/screen.h"

#include "engine/camera.h"
#include "platform/platform.h"

namespace qv::Screen {

Vec2 Size() { return Platform::instance->display().info().viewport; }

Affine FromCanvas(float pixelsPerUnit) {
  // A viewport 540 pixels wide gives 540 / 1080 = 0.5 pixels a unit.
  const float scale = pixelsPerUnit > 0 ? pixelsPerUnit : Size().x / kCanvasSize.x;
  return Affine::Of(Size() / 2.0f, 0, Vec2(scale));
}

Affine FromWorld() {
  const Camera* camera = Camera::instance;
  if (!camera) return FromCanvas();
  const float pixelsPerUnit = Size().y / (2 * camera->orthographicSize());
  return Affine::Of(Size() / 2.0f - camera->position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace qv::Screen
