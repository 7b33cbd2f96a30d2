#include "model/reward_string.h"

#include <fmt/core.h>

#include "model/parsing.h"

namespace qv::RewardString {

Reward Parse(std::string_view text) {
  Reward r;
  for (int* field : {&r.hintBombs, &r.timeBombs, &r.undoBombs, &r.winBombs, &r.glimos, &r.extractorDays}) {
    const std::size_t comma = text.find(',');
    *field = ParseInteger<int>(text.substr(0, comma)).value_or(0);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return r;
}

std::string Format(const Reward& r) {
  return fmt::format("{},{},{},{},{},{}", r.hintBombs, r.timeBombs, r.undoBombs, r.winBombs, r.glimos, r.extractorDays);
}

}  // namespace qv::RewardString
