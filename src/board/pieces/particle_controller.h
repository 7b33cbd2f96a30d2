// The board's particle effects, and the colours they take from the theme and from the bomb that
// caused them. Each Add function makes a child of `parent`.
#pragma once

#include "engine/particles.h"

namespace qv {

class ParticleController : public Component {
 public:
  // How a bomb's colour shows over a particle's life.
  enum class Look { Paper, Cloud, Nova };

  ParticleController(ParticleSystem& particle, Look look) : particle_(particle), look_(look) {}

  // Colours every effect on or below `object` for a BombTypeCode.
  static void SetBombType(Object& object, int bombType);

 private:
  void Awake() override;
  void Tint(Color color);

  ParticleSystem& particle_;
  Look look_;
};

namespace Particles {

// `unit` is the length of a board cell in the parent's units.
ParticleSystem& AddSparks(Object& parent, float unit, bool trails);
// A thinner trail is shorter too.
ParticleSystem& AddSmokeTrail(Object& parent, float thickness = 1);

// These go off whenever they are shown.
ParticleSystem& AddNova(Object& parent, float width, float seconds);
void AddPuff(Object& parent);
// Hidden at first. It has a sound source, which Detonate plays.
Object& AddExplosion(Object& parent, std::string_view name, float unit);
void Detonate(Object& explosion, int bombType);

// The flickering star on a lit fuse, with a looping sound source. Hidden at first.
Object& AddFuse(Object& parent);

}  // namespace Particles

}  // namespace qv
