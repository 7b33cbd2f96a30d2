/*
 * Measures frames by adding a component to the persistent stage while a given piece of play runs.
 * Its LateUpdate draws the frame, records the cost and starts the next measurement.
 */
#include "bench/frame_meter.h"

#include <ctime>

#include "bench/allocations.h"
#include "shell/active_board.h"

namespace qv {
namespace {

// From one LateUpdate to the next is one whole frame.
class FrameMeter : public Component {
 public:
  FrameMeter(Game& game, std::vector<FrameCost>& costs) : game_(game), costs_(costs) {}

 private:
  void Start() override { BeginFrame(); }

  void LateUpdate() override {
    // Drawn before the clock is read, so the draw list is part of the frame's cost.
    const DrawList& frame = game_.Draw();
    // The counters are read before push_back can allocate, and BeginFrame reads them afresh
    // afterwards, so growth of this vector is charged to no frame.
    costs_.push_back(
        {.milliseconds = ThreadMilliseconds() - since_,
         .allocations = static_cast<int>(AllocationsSoFar() - allocations_),
         .drawCalls = static_cast<int>(frame.batches.size()),
         .quads = static_cast<int>(frame.vertices.size() / 4),
         .bombsInFlight = ActiveBoard::instance && ActiveBoard::instance->HasBombsInFlight()});
    BeginFrame();
  }

  void BeginFrame() {
    allocations_ = AllocationsSoFar();
    since_ = ThreadMilliseconds();
  }

  Game& game_;
  std::vector<FrameCost>& costs_;
  std::int64_t allocations_ = 0;
  double since_ = 0;
};

}  // namespace

double ThreadMilliseconds() {
  timespec time;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

std::vector<FrameCost> MeterFrames(Driver& driver, const std::function<void()>& play) {
  std::vector<FrameCost> costs;
  Object& meter = Stage::instance->persistent().AddChild("FrameMeter");
  meter.Add<FrameMeter>(driver.game(), costs);
  // The meter began in the middle of this frame.
  driver.Frames();
  costs.clear();
  play();
  // The meter writes to `costs` by reference, so it must not outlive this call.
  meter.Destroy();
  return costs;
}

}  // namespace qv
