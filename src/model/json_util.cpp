/*
 * Saves and loads the live profile as JSON, raising BeforeWriting first so that listeners' data
 * gets in.
 */
#include "model/json_util.h"

#include "model/game_variables.h"

namespace qv::JsonUtil {

SaveGameJson GameVariablesToJsonString() {
  BeforeWriting.Raise();
  return WriteProfile(*GameVariables::instance);
}

bool JsonStringToGameVariables(std::string_view text) {
  return ReadProfile(text, *GameVariables::instance);
}

}  // namespace qv::JsonUtil
