// How the mascot's ship idles on either map: it glides from side to side and rocks as it goes.
#pragma once

#include "engine/math.h"
#include "engine/time.h"

namespace qv {

class Hover {
 public:
  // Degrees either way.
  static constexpr float kMaxRoll = 10;

  void Advance() {
    countXY_ += Time::Delta() * speedXY_;
    if (countXY_ < 1) return;
    countXY_ = 0;
    signXY_ = -signXY_;
  }

  // From -reach to reach.
  float Glide(float reach) const { return signXY_ * SmoothStep(-reach, reach, countXY_); }

  float Roll() const {
    return PingPong(static_cast<float>(Time::Now()) * speedRotate_, 2 * kMaxRoll) - kMaxRoll;
  }

 private:
  // A sweep a second, and radians of the rocking a second.
  float speedXY_ = 0.2f;
  float speedRotate_ = 2;
  float countXY_ = 0;
  float signXY_ = 1;
};

}  // namespace qv
