// The save game: a profile as one JSON text, and back. The reader takes older texts that lack the
// later keys, and applies a text whole or not at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/event.h"

namespace qv {

struct Profile;

// The text of a save game: one JSON object with no white space.
using SaveGameJson = std::string;

namespace JsonUtil {

// Raised before the live profile is written, for the stories to copy their quests into it.
inline Event<> BeforeWriting;

SaveGameJson WriteProfile(const Profile& profile);
// False, with the profile unchanged, when the text is no sound save game.
bool ReadProfile(std::string_view text, Profile& profile);

// The same two for GameVariables::instance.
SaveGameJson GameVariablesToJsonString();
bool JsonStringToGameVariables(std::string_view text);

// 0 when the text has none.
std::int64_t GetJsonTimestamp(std::string_view text);

}  // namespace JsonUtil
}  // namespace qv
