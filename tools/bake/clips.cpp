/*
 * Walks a JSON map of clips, each a map from track names to keys, and throws at the first entry
 * that breaks the format. CheckClips handles the nesting and builds the message. TrackFault judges
 * one track and returns the reason, or null when it finds none.
 */
#include "clips.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace qv::bake {
namespace {

using nlohmann::json;

constexpr std::string_view kProperties[] = {"x",      "y",      "rotation", "scale",
                                            "scaleX", "scaleY", "alpha"};

const char* TrackFault(const std::string& track, const json& keys,
                       const std::vector<std::string>& parts) {
  if (track == "loop") return keys.is_boolean() ? nullptr : "must be true or false";
  // The last dot splits the name, so a part's own id may hold dots: "arm.left.x" is property x of
  // part arm.left.
  const size_t dot = track.rfind('.');
  const bool whole = dot == track.npos;
  if (!whole && !std::ranges::count(parts, track.substr(0, dot))) return "unknown part";
  if (!std::ranges::count(kProperties, whole ? track : track.substr(dot + 1))) {
    return "unknown property";
  }
  if (!keys.is_array() || keys.empty()) return "needs a list of keys";
  // Starting at 0 refuses a negative first time as well; two keys may share a time.
  double time = 0;
  for (const json& key : keys) {
    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
      return "a key is [seconds, value]";
    }
    if (key[0].get<double>() < time) return "keys are out of order";
    time = key[0];
  }
  return nullptr;
}

}  // namespace

void CheckClips(const std::string& text, const std::vector<std::string>& parts) {
  const json clips = json::parse(text);
  if (!clips.is_object()) throw std::runtime_error("must be a map of clips");
  for (const auto& [name, tracks] : clips.items()) {
    if (!tracks.is_object()) throw std::runtime_error(name + ": must be a map of tracks");
    for (const auto& [track, keys] : tracks.items()) {
      if (const char* fault = TrackFault(track, keys, parts)) {
        throw std::runtime_error(name + ": " + track + ": " + fault);
      }
    }
  }
}

}  // namespace qv::bake
