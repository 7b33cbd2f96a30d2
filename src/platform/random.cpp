#include "platform/random.h"

#include <cmath>

namespace qv {

Random::Random(std::uint64_t seed) : state_(seed) {}

void Random::Seed(std::uint64_t seed) { instance->state_ = seed; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t count = static_cast<std::int64_t>(max) - min;
  return static_cast<int>(min + static_cast<std::int64_t>(instance->Next() % count));
}

float Random::Range(float min, float max) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;  // all that a float can count exactly
  return std::lerp(min, max, static_cast<float>(instance->Next() & kSteps) / kSteps);
}

// SplitMix64. The standard library's distributions differ from one library to the next.
std::uint64_t Random::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

}  // namespace qv
