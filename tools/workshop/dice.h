// The workshop's chance. It avoids the standard distributions, whose results differ from one
// library to the next, so that a seed names the same board everywhere.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace qv::workshop {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  int Below(std::size_t limit) { return static_cast<int>(engine_() % limit); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int chance) { return Below(100) < chance; }
  float Fraction() { return static_cast<float>(engine_() >> 8) / (1 << 24); }
  const auto& Pick(const auto& items) { return items[Below(std::size(items))]; }

 private:
  std::mt19937 engine_;
};

}  // namespace qv::workshop
