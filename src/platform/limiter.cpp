#include "platform/limiter.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// The most that the gain moves in one sample. Halving it takes 1.5 ms, and recovering 300 ms.
constexpr float kAttackStep = 1.0f / 256;
constexpr float kReleaseStep = 1.0f / 52'000;

float GainFor(float level) { return Limiter::kCeiling / std::max(level, Limiter::kCeiling); }

}  // namespace

void Limiter::Process(std::span<float> samples) {
  // Aiming at the buffer's peak brings the gain down before that peak arrives.
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  const float target = GainFor(peak);

  for (float& sample : samples) {
    gain_ = std::clamp(target, gain_ - kAttackStep, gain_ + kReleaseStep);
    // A peak at the very start of a buffer gives no such warning.
    gain_ = std::min(gain_, GainFor(std::abs(sample)));
    sample *= gain_;
  }
}

}  // namespace qv
