/*
 * Builds animation clips, either by chained calls in code or from JSON, and works out a track's
 * value at a moment. Both ways of building go through Clip::Key, which stretches the clip to cover
 * the new keys. Clip::Call and Clip::Blended stretch it too, so length covers the keys, cues and
 * blend added through them. Track::At then samples one track by finding the two keys around the
 * time and easing between them.
 */
#include "engine/clip.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "engine/math.h"
#include "platform/document.h"

namespace qv {
namespace {

float Eased(Ease ease, float t) {
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Smooth:
      return Smooth(t);
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - rest * rest;
    case Ease::Overshoot:
      // Runs past the target and settles back: 0 at t = 0, a peak of about 1.1 near t = 0.58, then
      // exactly 1 at t = 1.
      return 1 + rest * rest * (1.7f - 2.7f * rest);
  }
  return t;
}

Property PropertyNamed(const std::string& name) {
  const std::map<std::string, Property> properties = {
      {"x", Property::X},         {"y", Property::Y},           {"rotation", Property::Rotation},
      {"scale", Property::Scale}, {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY},
      {"alpha", Property::Alpha}};
  // An unknown name throws std::out_of_range. Width, Height and Active are not in the map, so JSON
  // cannot animate them.
  return properties.at(name);
}

}  // namespace

float Track::At(float time) const {
  // Needs at least one key, in order of time. This finds the first key strictly later than the
  // time, so a key counts as reached at its own moment, and of two keys at one time the second
  // wins. It also keeps the division below from being by zero. With linear keys {0, 0} and {0.2,
  // 1}, time 0.05 gives t = 0.25 and so the value 0.25.
  const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (to == keys.begin()) return to->value;
  const Keyframe& from = *(to - 1);
  if (to == keys.end() || property == Property::Active) return from.value;
  const float t = (time - from.time) / (to->time - from.time);
  return from.value + (to->value - from.value) * Eased(ease, t);
}

Clip& Clip::Key(std::string_view target, Property property, std::vector<Keyframe> keys, Ease ease) {
  // Takes the last key as the latest, and must read it before the keys are moved away on the next
  // line.
  length = std::max(length, keys.back().time);
  tracks.push_back({std::string(target), property, std::move(keys), ease});
  return *this;
}

Clip& Clip::Call(float time, std::function<void()> call) {
  length = std::max(length, time);
  cues.push_back({time, std::move(call)});
  return *this;
}

Clip& Clip::Looping() {
  loop = true;
  return *this;
}

Clip& Clip::Then(std::string_view state) {
  next = state;
  return *this;
}

Clip& Clip::OnLayer(int index) {
  layer = index;
  return *this;
}

Clip& Clip::Blended(float seconds) {
  blend = seconds;
  length = std::max(length, seconds);
  return *this;
}

std::vector<Clip> ParseClips(std::string_view json) {
  std::vector<Clip> clips;
  using Document::As;
  using Document::AsArray;
  const Document::Json document = Document::Parse(json);
  for (const auto& [name, tracks] : document.items()) {
    Clip& clip = clips.emplace_back(name);
    for (const auto& [path, value] : Document::AsObject(tracks).items()) {
      if (path == "loop") {
        clip.loop = As<bool>(value);
        continue;
      }
      std::vector<Keyframe> keys;
      for (const auto& key : AsArray(value)) {
        Document::Expect(AsArray(key).size() == 2, "a key is not a time and a value");
        keys.push_back({As<float>(key[0]), As<float>(key[1])});
      }
      // Clip::Key reads the last key, so an empty list has to stop here.
      if (keys.empty()) throw std::invalid_argument(fmt::format("{}.{} has no keys", name, path));
      // The last dot splits target from property, so a target may hold dots itself: "a.b.x" is x
      // of "a.b". Without a dot the target is empty, and npos + 1 wraps to 0, which makes the
      // whole path the property.
      const std::size_t dot = path.rfind('.');
      const std::string target = dot == path.npos ? "" : path.substr(0, dot);
      clip.Key(target, PropertyNamed(path.substr(dot + 1)), std::move(keys));
    }
  }
  return clips;
}

}  // namespace qv
