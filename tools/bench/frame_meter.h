// Has every frame that a Driver plays drawn, as a window would, and notes what each one cost.
#pragma once

#include <vector>

#include "driver/driver.h"

namespace qv {

// The processor time of this thread, which other programs do not add to as they do to the clock's.
double ThreadMilliseconds();

struct FrameCost {
  double milliseconds;  // update and draw list, and whatever the Driver did before them
  int allocations;
  int drawCalls;
  int quads;
  bool bombsInFlight;
};

std::vector<FrameCost> MeterFrames(Driver& driver, const std::function<void()>& play);

}  // namespace qv
