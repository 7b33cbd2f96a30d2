// The board's view: all of it in sight at the start, limits to pan in, a zoom that is remembered
// for as long as the player stays on one level, and the scenery behind.
#pragma once

#include "engine/camera.h"
#include "engine/routine.h"
#include "engine/sprite_renderer.h"
#include "model/board_matrix.h"

namespace qv {

class CameraController : public Component {
 public:
  static constexpr char keyNameW[] = "cameraSizeBoardW";
  static constexpr char keyNameL[] = "cameraSizeBoardL";
  static constexpr char keyNameSize[] = "cameraSizeBoardSize";

  // Its object is the frame of the scenery, and must come after the camera's.
  CameraController(Camera& camera, SpriteRenderer& background)
      : camera_(camera), background_(background) {}

  // Shows `content`, a part of the world, and with `roomForTips` all of it above the tips of a
  // lesson. A board that the editor rebuilds in the same size keeps the view it has.
  void SetCameraBoundaries(const BoardMatrix& matrix, const Rect& content,
                           bool roomForTips = false);
  // Shows the scenery around the level's button on its map.
  void SetLevelBackgroundPosition();

 private:
  void OnEnable() override;
  // The camera clears to the paper of the theme.
  void Start() override;
  void LateUpdate() override;
  void RecallZoom();
  void LeaveRoomForTips(const Rect& content);
  // A frame after the board is framed, the zoom that the player chose on this level comes back.
  Routine OnStartUpdateScreenSize();
  void UpdateCameraSize();

  Camera& camera_;
  SpriteRenderer& background_;
  std::optional<Rect> cameraAdjusted_;  // for this content
  int ppWorld_ = 0;
  int ppLevel_ = 0;
  float ppCameraSize_ = 0;
};

}  // namespace qv
