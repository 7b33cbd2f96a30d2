#include "board/board_camera.h"

#include "engine/screen.h"
#include "model/colors_controller.h"
#include "model/game_variables.h"
#include "shell/active_editor.h"
#include "shell/game_controller.h"
#include "tutorial/dialogue_panel.h"

namespace qv {
namespace {

// The canvas between the shelf with its offer button and the top bar's hanging icons.
constexpr Rect kWindow{{-516, -566}, {516, 672}};
// And the part of it over the tips of a lesson.
constexpr Rect kWindowOverTips{{kWindow.min.x, kBoardTipTop + 16}, kWindow.max};
// A tiny board is not blown up beyond its art.
constexpr float kClosestStart = 5;
constexpr float kClosestZoom = 3.5f;
constexpr float kZoomOutFactor = 1.5f;

constexpr int kCellsWithinBaseLimits = 11;
constexpr float kBaseHalfWidth = 8.75f;
constexpr float kVerticalSlack = 4;

// The scenery is the level map, enlarged, with the level's button in the middle.
constexpr float kMapUnitsPerCell = 36.25f;
constexpr float kSceneryZoom = 1.4f;
constexpr float kSceneryReach = 18;
// It lies far behind: it keeps its size on the screen, and drifts a little as the board is panned.
constexpr float kSceneryCanvasScale = 1;
constexpr float kSceneryDrift = 0.1f;

float Overhang(int cells) {
  return static_cast<float>(std::max(0, cells - kCellsWithinBaseLimits)) / 2;
}

}  // namespace

void CameraController::OnEnable() {
  ppWorld_ = GameVariables::instance->selectedWorld;
  ppLevel_ = GameVariables::instance->selectedLevel;
  ppCameraSize_ = 0;
  if (ActiveEditor::instance) return;
  RecallZoom();
  Listen(camera_.Resized, [this](Vec2) { UpdateCameraSize(); });
}

void CameraController::Start() {
  camera_.backgroundColor = ColorsController::GetColor(ColorCode::Theme);
}

void CameraController::RecallZoom() {
  if (!CheckedPrefs::HasKey(keyNameW)) return;
  if (CheckedPrefs::GetInt(keyNameW) == ppWorld_ && CheckedPrefs::GetInt(keyNameL) == ppLevel_) {
    ppCameraSize_ = CheckedPrefs::GetFloat(keyNameSize);
  } else {
    for (const char* key : {keyNameW, keyNameL, keyNameSize}) CheckedPrefs::DeleteKey(key);
  }
}

void CameraController::UpdateCameraSize() {
  CheckedPrefs::SetInt(keyNameW, ppWorld_);
  CheckedPrefs::SetInt(keyNameL, ppLevel_);
  CheckedPrefs::SetFloat(keyNameSize, camera_.orthographicSize());
}

void CameraController::SetCameraBoundaries(const BoardMatrix& matrix, const Rect& content,
                                           bool roomForTips) {
  if (std::exchange(cameraAdjusted_, content) == content) return;
  camera_.limits.reset();
  camera_.Fit({content, kWindow}, kClosestStart);
  if (roomForTips) LeaveRoomForTips(content);

  const float size = camera_.orthographicSize();
  const Vec2 reach(Overhang(matrix.cols()) + kBaseHalfWidth,
                   Overhang(matrix.rows()) + size + kVerticalSlack);
  camera_.limits = Rect{-reach, reach};
  camera_.minSize = kClosestZoom;
  camera_.maxSize = size * kZoomOutFactor;
  if (ppCameraSize_ > 0) StartRoutine(OnStartUpdateScreenSize());
}

void CameraController::LeaveRoomForTips(const Rect& content) {
  const Rect onCanvas = Screen::FromCanvas().Inverse().Bounds(Screen::FromWorld().Bounds(content));
  const float under = kWindowOverTips.min.y - onCanvas.min.y;
  if (under <= 0) return;
  // A board that is shown at its closest only moves up; a larger one is shown smaller.
  if (onCanvas.max.y + under > kWindow.max.y)
    return camera_.Fit({content, kWindowOverTips}, kClosestStart);
  const float worldPerCanvas = camera_.ViewSize().y / Screen::kCanvasSize.y;
  camera_.MoveTo(camera_.position() - Vec2(0, under * worldPerCanvas));
}

Routine CameraController::OnStartUpdateScreenSize() {
  co_await NextFrame{};
  camera_.ResizeTo(ppCameraSize_);
}

void CameraController::SetLevelBackgroundPosition() {
  const Vec2 offset =
      GameVariables::instance->levelButtonCoords[ppLevel_] / -kMapUnitsPerCell * kSceneryZoom;
  background_.sprite = GameController::LevelBackground(ppWorld_);
  background_.unit = kSceneryZoom / kMapUnitsPerCell;
  background_.object().At(std::clamp(offset.x, -kSceneryReach, kSceneryReach),
                          std::clamp(offset.y, -kSceneryReach, kSceneryReach));
}

void CameraController::LateUpdate() {
  const float worldPerCanvas = camera_.ViewSize().y / Screen::kCanvasSize.y;
  object()
      .At(camera_.position() * (1 - kSceneryDrift))
      .Scaled(worldPerCanvas * kSceneryCanvasScale / background_.unit);
}

}  // namespace qv
