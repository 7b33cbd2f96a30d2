// What the world map and the level map have in common: a camera that stays on the picture and
// remembers the player's zoom, and the arrow and the blocker that tutorials ask for.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "platform/geometry.h"

namespace qv {

class Camera;

// Zooms are the camera's sizes: half the height on show.
struct MapView {
  Rect limits;
  float closest;
  float initial;
  float widest;
  std::string_view zoomKey;
};

class MapController : public Component {
 public:
  void SetPanAndZoom(bool allowed);
  void ShowTutorialArrow();
  void HideTutorialArrow();
  // Keeps every tap from the map while a dialogue asks something.
  void SetBlockingPanel(bool active);
  // The top bar's, for the scene's tutorial.
  static void AddADGlimos();
  static void ShowRewardedVideo();
  void UpdateCameraSize();

 protected:
  // Adds the camera, the arrow and the blocker to the scene. Build the map first: the arrow lies on
  // top of what is there.
  MapController(Object& root, const MapView& view, Vec2 arrowTip);

  void OnEnable() override;
  // Puts the camera on `focus`, at the remembered zoom.
  void OpenOn(Vec2 focus);
  Camera& camera() const { return camera_; }

 private:
  Camera& camera_;
  Object& tutorialCanvasArrow_;
  Object& blockingPanel_;
  std::string keyName_;
  // The player's zoom, to open on.
  float cameraSize_ = 0;
};

}  // namespace qv
