#include "model/reward_string.h"

#include <fmt/core.h>

#include <vector>

#include "model/const.h"
#include "model/parsing.h"
#include "platform/random.h"

namespace qv {

void AddRandomItems(Reward& reward, int count) {
  constexpr auto& entries = Const::droppableItemsPoolCount;
  std::vector<int*> pool;
  pool.insert(pool.end(), entries[0], &reward.winBombs);
  pool.insert(pool.end(), entries[1], &reward.undoBombs);
  pool.insert(pool.end(), entries[2], &reward.timeBombs);
  pool.insert(pool.end(), entries[3], &reward.hintBombs);
  pool.insert(pool.end(), Const::DROP_CHANCE_EXRACTOR, &reward.extractorDays);
  for (int i = 0; i < count; ++i) ++*Random::Pick(pool);
}

Reward RewardString::Parse(std::string_view text) {
  Reward r;
  for (int* field :
       {&r.hintBombs, &r.timeBombs, &r.undoBombs, &r.winBombs, &r.glimos, &r.extractorDays}) {
    const std::size_t comma = text.find(',');
    *field = ParseInteger<int>(text.substr(0, comma)).value_or(0);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return r;
}

std::string RewardString::Format(const Reward& r) {
  return fmt::format("{},{},{},{},{},{}", r.hintBombs, r.timeBombs, r.undoBombs, r.winBombs,
                     r.glimos, r.extractorDays);
}

}  // namespace qv
