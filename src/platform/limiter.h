// Turns the finished mix down for as long as it would be too loud, so that sounds which pile up
// duck instead of crackling. A mix that is quiet enough passes unchanged.
#pragma once

#include <span>

namespace qv {

class Limiter {
 public:
  // One decibel below full scale, which leaves room for the sound card's resampling.
  static constexpr float kCeiling = 0.89f;

  // The next buffer of interleaved samples.
  void Process(std::span<float> samples);

 private:
  float gain_ = 1;
};

}  // namespace qv
