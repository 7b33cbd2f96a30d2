// The game's one source of chance. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <iterator>

#include "platform/singleton.h"

namespace qv {

class Random : public Singleton<Random> {
 public:
  explicit Random(std::uint64_t seed);

  static void Seed(std::uint64_t seed);
  // From min to max - 1; min when the range is empty.
  static int Range(int min, int max);
  // From min to max, both included.
  static float Range(float min, float max);
  static bool Coin() { return Range(0, 2) == 1; }
  static float Sign() { return Coin() ? 1.0f : -1.0f; }

  template <class List>
  static const auto& Pick(const List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace qv
