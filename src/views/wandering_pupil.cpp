/*
 * Moves a pupil out and back by a clock that starts below zero for the pause; each finished glance
 * makes way for a newly planned one.
 */
#include "views/wandering_pupil.h"

#include "model/tile_codes.h"
#include "platform/random.h"

namespace qv {
namespace {

constexpr float kTravelSeconds = 0.5f;

}  // namespace

void WanderingPupil::Advance(float seconds, float leastPause) {
  if (!moving_) {
    moving_ = true;
    clock_ = -(leastPause + Random::Range(0.0f, 10.0f));
    linger_ = Random::Range(0.5f, 1.5f);
    target_ = rest_ + Util::RandomPointOnUnitCircle(radius_);
    return;
  }
  clock_ += seconds;
  const float left = 2 * kTravelSeconds + linger_ - clock_;
  // With a linger of 1, clocks 0.25 and 1.75 both give half way out.
  pupil_->position = Lerp(rest_, target_, std::min(clock_, left) / kTravelSeconds);
  moving_ = left > 0;
}

void WanderingPupil::Rest() {
  moving_ = false;
  pupil_->position = rest_;
}

}  // namespace qv
