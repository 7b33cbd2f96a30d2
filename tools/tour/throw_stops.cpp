// One throw, frame by frame, and a rack's info bubble.
#include "board/pieces/ammo_rack_controller.h"
#include "driver/board_play.h"
#include "tour/tour.h"

namespace qv {
namespace {

// Frames after the tap: the flight, the explosion, and the smoke clearing.
constexpr int kMoments[] = {3, 10, 20, 32, 39, 43, 46, 50, 56, 63, 72, 86};

const TourStop kThrow("throw", [](Tour& tour) {
  tour.StartAs(Profiles::Veteran);
  BoardPlay::OpenLevel(tour, 2, 12, DifficultyCode::Hard);
  const auto& moves = ActiveBoard::instance->currentLevelObject().hints;
  const Hint& move = moves.front();
  BoardPlay::TapRack(tour, move.bombType, move.bombStrength);
  tour.Wait(0.6f);
  tour.Shot("throw-00");

  BoardPlay::TapCell(tour, move.row, move.col);
  int frame = 0;
  for (const int moment : kMoments) {
    tour.Frames(moment - std::exchange(frame, moment));
    tour.Shot(fmt::format("throw-{:02}", moment));
  }

  tour.Press(Driver::PointOf(tour.Get(AmmoRackController::kButtonTag)));
  tour.Wait(1.25f);
  tour.Shot("throw-info-bubble");
  tour.Wait(0.3f);
  tour.Shot("throw-info-burst");
  tour.Wait(0.6f);
  tour.Shot("throw-info-toast");
});

}  // namespace
}  // namespace qv
