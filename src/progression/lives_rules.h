// The arithmetic of lives: how many a player may hold, how fast they come back, and how the moments
// and waits involved are written.
#pragma once

#include <string>
#include <string_view>

#include "model/profile.h"

namespace qv::LivesRules {

inline constexpr int kMaxExtraLifeSlots = Profile::kMaxExtraLifeSlots;
inline constexpr int kUnlimitedSeconds = 7200;
inline constexpr char kNoTimestamp[] = "0";

int MaxLives(const Abilities& worn, int extraLives, bool extractorActive);
// The wait for one life.
int RefillSeconds(const Abilities& worn, bool extractorActive);

// UTC seconds since 1970, as invariant text. One that cannot be read lies in 1970, like none.
using LivesTimestamp = std::string;

LivesTimestamp WriteTimestamp(double seconds);
double ReadTimestamp(std::string_view timestamp);

// "14:05" under an hour, and "2 hrs" from there on.
std::string TimeText(double seconds);

}  // namespace qv::LivesRules
