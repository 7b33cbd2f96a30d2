// A veteran's game in which nothing opens by itself, and the dialogs as the tests speak of them.
#pragma once

#include "driver/board_play.h"
#include "game_test.h"
#include "shell/dialogs/panels_controller.h"

namespace qv {

class DialogTest : public GameTest {
 protected:
  static constexpr float kSettleSeconds = 0.9f;

  static PanelsController& panels() { return *PanelsController::instance; }

  void StartIn(std::string_view scene, const ProfileEdit& edit = nullptr) {
    StartAs([&](Profile& profile) {
      Profiles::Veteran(profile);
      profile.calendarDontAutoOpen = profile.kinderDontAutoOpen = true;
      if (edit) edit(profile);
    });
    GoTo(scene);
  }
  void Show(int dialogType) {
    panels().ShowDialog(dialogType);
    Wait(kSettleSeconds);
  }
  void TapAndSettle(std::string_view path) {
    Tap(path);
    Wait(kSettleSeconds);
  }
  void DoubleTap(std::string_view path) {
    const Vec2 point = PointOf(Get(path));
    Tap(path);
    TapAt(point);
  }
  void Back() {
    PressBack();
    Wait(kSettleSeconds);
  }
};

}  // namespace qv
