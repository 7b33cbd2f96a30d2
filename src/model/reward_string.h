// What a surprise egg or a story will pay, and the text that keeps it in the save game: six numbers
// joined by commas.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct Reward {
  int hintBombs = 0;
  int timeBombs = 0;
  int undoBombs = 0;
  int winBombs = 0;
  int glimos = 0;
  int extractorDays = 0;

  bool operator==(const Reward&) const = default;
};

// The pool that eggs and stories draw their items from, one entry a chance, by BombTypeCode. Glimos
// stand for a day of the extractor here: Glimos to pay come from a roll of their own.
std::vector<int> ItemPool();
// Each draw adds one item of the pool to `reward`.
void AddRandomItems(Reward& reward, std::span<const int> pool, int count);
void AddRandomItems(Reward& reward, int count);

namespace RewardString {

// A field that is missing or is no number reads as 0.
Reward Parse(std::string_view text);
std::string Format(const Reward& reward);

}  // namespace RewardString
}  // namespace qv
