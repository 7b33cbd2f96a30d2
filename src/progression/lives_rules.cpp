/*
 * Works out the maximum number of lives and the wait for one from the abilities, bought slots and
 * extractor passed in, and turns timestamps and waits into text and back. The functions keep no
 * state.
 */
#include "progression/lives_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qv::LivesRules {
namespace {

constexpr int kLivesPerExtractorBonus = 2;
constexpr int kBaseRefillSeconds = 899;
constexpr float kRefillCutPerBonus = 0.15f;
constexpr double kSecondsPerHour = 3600;
constexpr double kEndOfCalendar = 253'402'300'800;

int ExtractorItemIn(const Abilities& worn, int slot) {
  return worn[slot] == StyleItemAbility::Extractor ? 1 : 0;
}

}  // namespace

int MaxLives(const Abilities& worn, int extraLives, bool extractorActive) {
  // A save may hold any number of slots, but no more than there are to buy count.
  const int slots = std::clamp(extraLives, 0, kMaxExtraLifeSlots);
  const int always = Profile::kStartingLives + slots + worn.Count(StyleItemAbility::ExtraLife);
  if (!extractorActive) return always;
  // An active extractor is one bonus, and a matching hat and weapon add one each, so it is worth
  // 2, 4 or 6 lives.
  const int bonuses =
      1 + ExtractorItemIn(worn, ShopCategory::Hat) + ExtractorItemIn(worn, ShopCategory::Weapon);
  return always + bonuses * kLivesPerExtractorBonus;
}

int RefillSeconds(const Abilities& worn, bool extractorActive) {
  int bonuses = worn.Count(StyleItemAbility::FasterLives);
  if (extractorActive) bonuses += 1 + ExtractorItemIn(worn, ShopCategory::Glasses);
  // Two bonuses cut 2 * 0.15 * 899 = 269.7 seconds, rounded up to 270, which leaves a wait of 629.
  const float cut = static_cast<float>(bonuses) * kRefillCutPerBonus * kBaseRefillSeconds;
  return kBaseRefillSeconds - static_cast<int>(std::ceil(cut));
}

LivesTimestamp WriteTimestamp(double seconds) { return fmt::format("{:.15g}", seconds); }

double ReadTimestamp(std::string_view timestamp) {
  double seconds = 0;
  // A failed parse leaves the 0 in place, and the range test below turns negative, NaN or far too
  // distant values into 0 as well.
  std::from_chars(timestamp.data(), timestamp.data() + timestamp.size(), seconds);
  return seconds > 0 && seconds < kEndOfCalendar ? seconds : 0;
}

std::string TimeText(double seconds) {
  if (seconds >= kSecondsPerHour) {
    // Hours round up, so 3601 seconds already read as "2 hrs".
    return fmt::format("{:.0f} hrs", std::ceil(seconds / kSecondsPerHour));
  }
  const int whole = static_cast<int>(std::nearbyint(std::max(0.0, seconds)));
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace qv::LivesRules
