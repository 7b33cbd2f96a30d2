/*
 * Adds a camera, a tutorial arrow and a hidden blocker to a map scene, and keeps the zoom in the
 * prefs under the view's key. OnEnable reads the stored zoom, and from then on each resize of the
 * camera writes the new one back. OpenOn applies what OnEnable read, so it must run after it:
 * before that, cameraSize_ is 0.
 */
#include "progression/maps/map_controller.h"

#include "engine/camera.h"
#include "engine/ui/canvas.h"
#include "model/checked_prefs.h"
#include "shell/canvas_order.h"
#include "shell/game_controller.h"
#include "shell/top_bar/options_controller.h"
#include "shell/ui.h"

namespace qv {
namespace {

Camera& AddCamera(Object& root, const MapView& view) {
  auto& camera =
      root.AddChild("Camera").Add<Camera>(view.initial, Tint(ColorCode::Theme).Resolve());
  camera.limits = view.limits;
  camera.minSize = view.closest;
  camera.maxSize = view.widest;
  return camera;
}

// The blocker gets a canvas of its own, apart from the map's, and stays hidden until
// SetBlockingPanel shows it.
Object& AddBlocker(Object& root) {
  Object& canvas = Canvas::Create(root, "MapOverlay", CanvasOrder::Scene).object();
  return ui::Blocker(canvas, "BlockingPanel", 0).Hidden();
}

}  // namespace

MapController::MapController(Object& root, const MapView& view, Vec2 arrowTip)
    : camera_(AddCamera(root, view)),
      tutorialCanvasArrow_(ui::Pointer(root, "TutorialArrow", arrowTip).Scaled(1.5f)),
      blockingPanel_(AddBlocker(root)),
      keyName_(GameController::GetPrefsKeyName(view.zoomKey)) {}

void MapController::SetPanAndZoom(bool allowed) { camera_.panAndZoom = allowed; }

void MapController::ShowTutorialArrow() { tutorialCanvasArrow_.SetActive(true); }

void MapController::HideTutorialArrow() { tutorialCanvasArrow_.SetActive(false); }

void MapController::SetBlockingPanel(bool active) { blockingPanel_.SetActive(active); }

void MapController::AddADGlimos() { OptionsController::instance->AddADGlimos(); }
void MapController::ShowRewardedVideo() { OptionsController::instance->ShowRewardedVideo(); }

// Writes the prefs but leaves cameraSize_ alone, so that field holds the zoom the scene opened
// with, not the current one.
void MapController::UpdateCameraSize() {
  CheckedPrefs::SetFloat(keyName_, camera_.orthographicSize());
}

void MapController::OnEnable() {
  cameraSize_ = camera_.orthographicSize();
  if (CheckedPrefs::HasKey(keyName_)) {
    cameraSize_ = CheckedPrefs::GetFloat(keyName_, cameraSize_);
  } else {
    // With nothing stored yet, the camera's starting size becomes the stored zoom.
    CheckedPrefs::SetFloat(keyName_, cameraSize_);
  }
  // Subscribed after the read above, so that no resize can overwrite the stored zoom before it is
  // known.
  Listen(camera_.Resized, [this](Vec2) { UpdateCameraSize(); });
}

void MapController::OpenOn(Vec2 focus) {
  // The zoom comes first, since it decides how near the picture's edge the camera may go.
  camera_.ResizeTo(cameraSize_);
  camera_.MoveTo(focus);
}

}  // namespace qv
