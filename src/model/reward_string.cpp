/*
 * Rolls random rewards and turns a Reward into its saved text and back. A roll draws codes from a
 * weighted pool and raises the matching counter. Parse and Format share one field order, which
 * saved texts depend on.
 */
#include "model/reward_string.h"

#include <fmt/core.h>

#include <vector>

#include "model/bomb_codes.h"
#include "model/const.h"
#include "model/parsing.h"
#include "platform/random.h"

namespace qv {

std::vector<int> ItemPool() {
  // The counts are ordered win, undo, time, hint, unlike the fields of Reward. A code's share of
  // the pool is its chance.
  constexpr auto& entries = Const::droppableItemsPoolCount;
  std::vector<int> pool;
  pool.insert(pool.end(), entries[0], BombTypeCode::Win);
  pool.insert(pool.end(), entries[1], BombTypeCode::Undo);
  pool.insert(pool.end(), entries[2], BombTypeCode::Time);
  pool.insert(pool.end(), entries[3], BombTypeCode::Hint);
  pool.insert(pool.end(), Const::DROP_CHANCE_EXRACTOR, BombTypeCode::Glimos);
  return pool;
}

// The pool is not used up, so one call can draw the same item several times.
void AddRandomItems(Reward& reward, std::span<const int> pool, int count) {
  for (int i = 0; i < count; ++i) {
    switch (Random::Pick(pool)) {
      case BombTypeCode::Win:
        ++reward.winBombs;
        break;
      case BombTypeCode::Undo:
        ++reward.undoBombs;
        break;
      case BombTypeCode::Time:
        ++reward.timeBombs;
        break;
      case BombTypeCode::Hint:
        ++reward.hintBombs;
        break;
      case BombTypeCode::Glimos:
        ++reward.extractorDays;
        break;
    }
  }
}

// The temporary pool lives until the call returns, so the span onto it stays valid.
void AddRandomItems(Reward& reward, int count) { AddRandomItems(reward, ItemPool(), count); }

Reward RewardString::Parse(std::string_view text) {
  Reward r;
  for (int* field :
       {&r.hintBombs, &r.timeBombs, &r.undoBombs, &r.winBombs, &r.glimos, &r.extractorDays}) {
    const std::size_t comma = text.find(',');
    *field = ParseInteger<int>(text.substr(0, comma)).value_or(0);
    // After the last piece the remaining fields keep their 0. Text beyond a sixth comma is never
    // looked at.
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
