// Sparks, smoke and bursts: short-lived sprites thrown out from an object. Lengths are in the
// object's own units.
#pragma once

#include <vector>

#include "engine/assets.h"
#include "engine/graphic.h"

namespace qv {

// Colour and alpha over a particle's life, from 0 to 1. Without keys it is white and opaque.
struct Gradient {
  template <class T>
  struct Stop {
    T value;
    float at;
  };

  std::vector<Stop<Color>> colors;
  std::vector<Stop<float>> alphas;

  Color At(float life) const;
};

struct Spread {
  float min = 0;
  float max = 0;
};

struct ParticleSettings {
  std::vector<const Sprite*> sprites;  // each particle takes one at random
  int burst = 0;                       // thrown out by Play
  float rate = 0;                      // thrown out each second until Stop
  Spread lifetime{1, 1};
  Spread size{1, 1};  // width at birth
  float growth = 1;   // of that width, by the end of its life
  Spread speed;
  Spread direction{0, 360};
  Spread spin;
  float radius = 0;  // how far from the object it may be born
  Vec2 gravity{0, 0};
  float drag = 0;       // share of its speed lost each second
  bool trails = false;  // stays behind in the world when the object moves on
  bool playOnEnable = false;
};

// `color` is the start colour, which the gradient multiplies.
class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings settings);

  Gradient colorOverLifetime;

  void Play();
  // Those already out live on.
  void Stop() { emitting_ = false; }
  bool isEmitting() const { return emitting_; }
  int count() const { return static_cast<int>(particles_.size()); }

 private:
  struct Particle {
    const Sprite* sprite;
    Vec2 position;
    Vec2 velocity;
    Vec2 gravity;
    float width;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Paint(Painter& painter, const Placement& at) override;
  void Emit();

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace qv
