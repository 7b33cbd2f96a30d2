// An animation: tracks of keys that move named objects, and events along the way. Drawings bring
// theirs from the bundle; an interface's are written beside its scene:
//
//   Clip("ArrowAppear").Key("", Property::Scale, {{0, 0}, {0.2f, 1}}, Ease::Overshoot).Then("Bob")
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The first seven are the object's Pose, relative to its rest, and return to rest when the clip is
// left. The last three set the object itself (Active is a step at each key) and stay as they are.
enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Width, Height, Active };

enum class Ease { Smooth, Linear, In, Out, Overshoot };

struct Keyframe {
  float time;
  float value;
};

struct Track {
  std::string target;  // as for Object::Find; empty for the animator's own object
  Property property;
  std::vector<Keyframe> keys;
  Ease ease = Ease::Smooth;

  float At(float time) const;
};

struct Clip {
  struct Cue {
    float time;
    std::function<void()> call;
  };

  explicit Clip(std::string_view clipName) : name(clipName) {}

  Clip& Key(std::string_view target, Property property, std::vector<Keyframe> keys,
            Ease ease = Ease::Smooth);
  Clip& Call(float time, std::function<void()> call);
  Clip& Looping();
  Clip& Then(std::string_view state);
  Clip& OnLayer(int index);
  // Eases in from wherever the last clip left things.
  Clip& Blended(float seconds);

  std::string name;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
  std::string next;
  float length = 0;
  float blend = 0;
  int layer = 0;
  bool loop = false;
};

// Throws std::exception on a text that holds no clips as the baker writes them.
std::vector<Clip> ParseClips(std::string_view json);

}  // namespace qv
