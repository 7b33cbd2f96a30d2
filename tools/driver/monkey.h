// Sets a monkey on the whole game: it taps, holds, drags, types, minimises, moves the clock and
// restarts at random, and now and then hands over to a sensible player. The seed decides it all,
// from the profile and the language to the last tap, so whatever it finds can be seen again.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace qv {

struct MonkeyReport {
  std::int64_t frames = 0;
  int restarts = 0;
  int wins = 0;
  std::set<std::string> scenes;
  // Lost progress, a negative amount, a screen with no way out, a missing asset, a clipped text.
  std::set<std::string> faults;
};

// Stops early at a fault that it cannot play on from, and pictures the screen in `faultPicture`.
MonkeyReport RunMonkey(std::uint32_t seed, std::int64_t frames,
                       const std::string& faultPicture = "");

}  // namespace qv
