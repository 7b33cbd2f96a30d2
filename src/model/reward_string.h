// What a surprise egg or a story will pay, and the text that keeps it in the save game: six numbers
// joined by commas.
#pragma once

#include <string>
#include <string_view>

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

// Draws so many bombs and extractor days into it, from the pool that eggs and stories share.
void AddRandomItems(Reward& reward, int count);

namespace RewardString {

// A field that is missing or is no number reads as 0.
Reward Parse(std::string_view text);
std::string Format(const Reward& reward);

}  // namespace RewardString
}  // namespace qv
