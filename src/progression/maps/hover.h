// How the mascot's ship idles on either map: it glides from side to side and rocks as it goes.
#pragma once

#include "engine/math.h"
#include "engine/time.h"

namespace qv {

class Hover {
 public:
  void Advance() {
    countXY_ += Time::Delta() * kSpeedXY;
    if (countXY_ < 1) return;
    countXY_ = 0;
    signXY_ = -signXY_;
  }

  // From -reach to reach.
  float Glide(float reach) const { return signXY_ * SmoothStep(-reach, reach, countXY_); }

  static float Roll() {
    return PingPong(static_cast<float>(Time::Now()) * kSpeedRotate, 2 * kMaxRoll) - kMaxRoll;
  }

 private:
  static constexpr float kSpeedXY = 0.2f;
  static constexpr float kSpeedRotate = 2;
  static constexpr float kMaxRoll = 10;

  float countXY_ = 0;
  float signXY_ = 1;
};

}  // namespace qv
