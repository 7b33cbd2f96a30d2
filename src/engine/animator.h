// Plays clips on its object's tree. Each clip is a state, and each layer is in one state at a time.
// A clip that has ended holds its last pose. Disabling the animator puts everything back at rest.
#pragma once

#include <array>
#include <deque>
#include <span>

#include "engine/clip.h"
#include "engine/object.h"

namespace qv {

class Animator : public Component {
 public:
  // Raised with the name of a clip that has run to its end.
  Event<std::string_view> Finished;

  // Entered whenever the animator is enabled with nothing playing.
  std::string defaultState;
  // Plays on while the game is paused.
  bool unscaledTime = false;

  Animator() = default;
  // With clips that outlive it, such as a drawing's from Assets::Clips.
  explicit Animator(std::span<const Clip> sharedClips) : sharedClips_(sharedClips) {}

  Animator& Add(const Clip& clip);
  // A trigger with no rule plays the state of its own name.
  Animator& OnTrigger(std::string_view trigger, std::string_view state);
  // When the boolean changes to `value`. They all start false.
  Animator& OnBool(std::string_view boolean, bool value, std::string_view state);

  // Enters a state. Does nothing when its layer is in it already, even at its end.
  void Play(std::string_view state);
  // Plays a state from its start in any case.
  void Restart(std::string_view state);
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view boolean, bool value);
  // Leaves every state and puts everything back at rest.
  void Stop();

  bool IsIn(std::string_view state) const;
  // In the state, and not yet at its end.
  bool IsPlaying(std::string_view state) const;

 private:
  struct Binding {
    Handle<Object> target;
    Property property;
    const Track* track;  // null for what the last clip moved, on its way back to rest
    float from;
  };
  struct Layer {
    const Clip* clip = nullptr;
    std::vector<Binding> bindings;
    float time = 0;
    float cuedUntil = 0;
    bool ended = false;
    int entries = 0;  // tells a callback's change of state from none
  };
  struct Rule {
    std::string name;
    bool value;
    std::string state;
  };

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  const Clip* FindClip(std::string_view state) const;
  const Rule* FindRule(std::string_view name, bool value) const;
  void Bind(Layer& layer, const Clip& clip);
  void Advance(Layer& layer, float seconds);
  static void Apply(Layer& layer);

  std::span<const Clip> sharedClips_;
  std::deque<Clip> clips_;
  std::vector<Rule> rules_;
  std::vector<std::string> trueBooleans_;
  std::array<Layer, 3> layers_;
};

}  // namespace qv
