/*
 * Drives the pose, size and active flag of objects from clips. Play, SetTrigger and SetBool go
 * through Restart, which binds a clip's tracks to their targets and applies its first moment at
 * once. LateUpdate then carries each layer on through Advance, which applies the pose, calls the
 * cues passed since the last frame and enters the next clip at the end. A write or a cue can call
 * back into the animator, so entering or leaving a state raises the layer's count, and a step that
 * finds the count changed gives up.
 */
#include "engine/animator.h"

#include <algorithm>
#include <tuple>

#include "engine/time.h"
#include "platform/log.h"

namespace qv {
namespace {

// Lies below 0 because a cue is called when it is later than the last mark: a cue at time 0 is
// still reached by the first frame.
constexpr float kBeforeStart = -1;

// Relies on the order of Property, with all of the pose up to Alpha. Width, Height and Active are
// not part of it: they have no rest value and stay as a clip left them.
bool IsPose(Property property) { return property <= Property::Alpha; }

// Offsets and rotation rest at 0, scales and alpha at 1. This too leans on the order of Property.
float RestValue(Property property) { return property <= Property::Rotation ? 0 : 1; }

float Read(const Object& object, Property property) {
  switch (property) {
    case Property::X:
      return object.pose.offset.x;
    case Property::Y:
      return object.pose.offset.y;
    case Property::Rotation:
      return object.pose.rotation;
    case Property::Scale:
    // Scale writes both axes alike, so x stands for the pair when a blend starts.
    case Property::ScaleX:
      return object.pose.scale.x;
    case Property::ScaleY:
      return object.pose.scale.y;
    case Property::Alpha:
      return object.pose.alpha;
    case Property::Width:
      return object.size.x;
    case Property::Height:
      return object.size.y;
    case Property::Active:
      return object.activeSelf();
  }
  return 0;
}

void Write(Object& object, Property property, float value) {
  switch (property) {
    case Property::X:
      object.pose.offset.x = value;
      break;
    case Property::Y:
      object.pose.offset.y = value;
      break;
    case Property::Rotation:
      object.pose.rotation = value;
      break;
    case Property::Scale:
      object.pose.scale = Vec2(value);
      break;
    case Property::ScaleX:
      object.pose.scale.x = value;
      break;
    case Property::ScaleY:
      object.pose.scale.y = value;
      break;
    case Property::Alpha:
      object.pose.alpha = value;
      break;
    case Property::Width:
      object.size.x = value;
      break;
    case Property::Height:
      object.size.y = value;
      break;
    case Property::Active:
      // A value blended from 0 to 1 switches the object on at the halfway point.
      object.SetActive(value >= 0.5f);
      break;
  }
}

}  // namespace

Animator& Animator::Add(const Clip& clip) {
  // Layers and bindings point into the stored clips. Appending to a deque leaves its elements in
  // place, where a vector could move them.
  clips_.push_back(clip);
  return *this;
}

Animator& Animator::OnTrigger(std::string_view trigger, std::string_view state) {
  return OnBool(trigger, true, state);
}

Animator& Animator::OnBool(std::string_view boolean, bool value, std::string_view state) {
  rules_.push_back({std::string(boolean), value, std::string(state)});
  return *this;
}

void Animator::Play(std::string_view state) {
  if (!IsIn(state)) Restart(state);
}

void Animator::Restart(std::string_view state) {
  const Clip* clip = FindClip(state);
  if (!clip) return LogError("Missing clip: {} on {}", state, object().name);
  // Throws for a layer other than 0, 1 or 2.
  Layer& layer = layers_.at(clip->layer);
  Bind(layer, *clip);
  layer.clip = clip;
  layer.time = 0;
  layer.cuedUntil = kBeforeStart;
  layer.ended = false;
  // Counted before Apply, so that a step already running further up the stack sees the change and
  // stops, while the new Apply takes this count as its own.
  ++layer.entries;
  Apply(layer);
}

void Animator::SetTrigger(std::string_view trigger) {
  // Triggers are kept as rules for the value true, so a trigger and a boolean of one name share
  // them. A trigger restarts its state even while it plays; a boolean does not.
  const Rule* rule = FindRule(trigger, true);
  Restart(rule ? rule->state : trigger);
}

void Animator::SetBool(std::string_view boolean, bool value) {
  // The list holds the names that are now true, each once. Erasing tells the old value, and
  // putting the name back sets the new one.
  const bool was = std::erase(trueBooleans_, boolean) > 0;
  if (value) trueBooleans_.emplace_back(boolean);
  if (value == was) return;
  if (const Rule* rule = FindRule(boolean, value)) Play(rule->state);
}

void Animator::Stop() {
  for (Layer& layer : layers_) {
    for (const Binding& binding : layer.bindings) {
      if (binding.target && IsPose(binding.property)) {
        Write(*binding.target, binding.property, RestValue(binding.property));
      }
    }
    layer.bindings.clear();
    layer.clip = nullptr;
    // The bindings may have been cleared beneath an Apply that is walking them; the new count
    // makes it return before it touches another.
    ++layer.entries;
  }
  trueBooleans_.clear();
}

bool Animator::IsIn(std::string_view state) const {
  return std::ranges::any_of(layers_,
                             [&](const Layer& l) { return l.clip && l.clip->name == state; });
}

bool Animator::IsPlaying(std::string_view state) const {
  // IsIn goes first, since the result of FindClip is dereferenced unchecked.
  return IsIn(state) && !layers_[FindClip(state)->layer].ended;
}

void Animator::OnEnable() {
  // Room for the most that a layer binds at once, the tracks of one clip going back to rest under
  // those of the next, so that no clip's first play allocates in the middle of a frame.
  std::array<std::size_t, std::tuple_size_v<decltype(layers_)>> most{};
  const auto measure = [&most](const Clip& clip) {
    if (clip.layer >= 0 && clip.layer < std::ssize(most)) {
      most[clip.layer] = std::max(most[clip.layer], clip.tracks.size());
    }
  };
  std::ranges::for_each(clips_, measure);
  std::ranges::for_each(sharedClips_, measure);
  // A clip may enable its own object while it binds or applies: only an empty list is moved.
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    // Clips of 3 and 5 tracks on one layer reserve room for 10 bindings.
    if (layers_[i].bindings.empty()) layers_[i].bindings.reserve(2 * most[i]);
  }
  if (!defaultState.empty() && !layers_[0].clip) Restart(defaultState);
}

void Animator::LateUpdate() {
  for (Layer& layer : layers_) {
    if (layer.clip && !layer.ended)
      Advance(layer, unscaledTime ? Time::UnscaledDelta() : Time::Delta());
  }
}

const Clip* Animator::FindClip(std::string_view state) const {
  // The animator's own clips hide shared ones of the same name.
  if (const auto own = std::ranges::find(clips_, state, &Clip::name); own != clips_.end())
    return &*own;
  const auto shared = std::ranges::find(sharedClips_, state, &Clip::name);
  return shared == sharedClips_.end() ? nullptr : &*shared;
}

const Animator::Rule* Animator::FindRule(std::string_view name, bool value) const {
  // The first rule added wins when two have the same name and value.
  const auto rule = std::ranges::find_if(
      rules_, [&](const Rule& r) { return r.name == name && r.value == value; });
  return rule == rules_.end() ? nullptr : &*rule;
}

void Animator::Bind(Layer& layer, const Clip& clip) {
  // What the last clip moved stays bound, ahead of the new tracks, until it is back at rest.
  std::erase_if(layer.bindings, [](const Binding& b) { return !b.target || !IsPose(b.property); });
  for (Binding& binding : layer.bindings) {
    binding.track = nullptr;
    // A blend starts from what is on screen now, which may itself be halfway through an earlier
    // blend.
    binding.from = Read(*binding.target, binding.property);
  }
  for (const Track& track : clip.tracks) {
    Object* target = track.target.empty() ? &object() : object().Find(track.target);
    if (!target) {
      LogError("Missing clip target: {} in {} on {}", track.target, clip.name, object().name);
      continue;
    }
    // Where a leftover and a new track move the same property, the new one is written later and so
    // wins.
    layer.bindings.push_back({target, track.property, &track, Read(*target, track.property)});
  }
}

void Animator::Apply(Layer& layer) {
  const int entries = layer.entries;
  const Clip& clip = *layer.clip;
  // Without a blend the weight is 1 at once: new values are written outright, and what the last
  // clip moved returns to rest in a single step.
  const float weight = clip.blend > 0 ? Smooth(layer.time / clip.blend) : 1;
  const float time = clip.loop && clip.length > 0 ? std::fmod(layer.time, clip.length) : layer.time;
  for (const Binding& binding : layer.bindings) {
    if (!binding.target) continue;
    const float value = binding.track ? binding.track->At(time) : RestValue(binding.property);
    Write(*binding.target, binding.property,
          weight < 1 ? Lerp(binding.from, value, weight) : value);
    // Switching an object can run code that enters another state or stops this one, which rebuilds
    // the very list walked here.
    if (layer.entries != entries) return;
  }
  // Once the blend is over, the leftovers are at rest and need no more writing.
  if (weight >= 1) std::erase_if(layer.bindings, [](const Binding& b) { return !b.track; });
}

void Animator::Advance(Layer& layer, float seconds) {
  const int entries = layer.entries;
  const Clip& clip = *layer.clip;
  layer.time += seconds;
  // A loop keeps its first lap behind it, so that its blend is not taken up again.
  if (clip.loop && layer.time >= 2 * clip.length) {
    // With a length of 2, a time of 4.1 becomes 2.1 and a mark of 3.9 becomes 1.9, so the span
    // still to be searched for cues is unchanged.
    layer.time -= clip.length;
    layer.cuedUntil -= clip.length;
  }
  Apply(layer);
  if (layer.entries != entries) return;

  // The mark moves before any cue is called, so a cue that restarts the layer leaves its own reset
  // standing.
  const float since = std::exchange(layer.cuedUntil, layer.time);
  for (const Clip::Cue& cue : clip.cues) {
    // A cue already passed in this lap is due in the next: with a length of 2, a mark of 1.9 and a
    // time of 2.1, a cue at 0 is due at 2 and is called.
    const float due = clip.loop && since >= cue.time ? cue.time + clip.length : cue.time;
    if (since < due && due <= layer.time) cue.call();
    if (layer.entries != entries) return;
  }
  if (clip.loop || layer.time < clip.length) return;

  // Set before Restart, which clears it again for the next clip.
  layer.ended = true;
  if (!clip.next.empty()) Restart(clip.next);
  // Raised after the next clip is entered, so a listener already finds the animator in that state.
  Finished.Raise(clip.name);
}

}  // namespace qv
