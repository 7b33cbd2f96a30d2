// The frame clock. Game time runs at the time scale, so a scale of 0 is a pause; unscaled time
// runs on regardless. The wall clock is the platform's Clock.
#pragma once

#include <cstdint>

#include "platform/singleton.h"

namespace qv {

class Time : public Singleton<Time> {
 public:
  static float Delta() { return instance->delta_; }
  static double Now() { return instance->now_; }
  static float UnscaledDelta() { return instance->unscaledDelta_; }
  static double UnscaledNow() { return instance->unscaledNow_; }
  static std::int64_t Frame() { return instance->frame_; }

  static float Scale() { return instance->scale_; }
  static void SetScale(float scale) { instance->scale_ = scale; }

  void Advance(float seconds) {
    ++frame_;
    unscaledDelta_ = seconds;
    unscaledNow_ += seconds;
    delta_ = seconds * scale_;
    now_ += delta_;
  }

 private:
  float scale_ = 1;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  double now_ = 0;
  double unscaledNow_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace qv
