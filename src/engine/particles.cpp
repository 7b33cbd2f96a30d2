/*
 * Simulates sprites from birth to expiry: Emit adds them, LateUpdate moves and removes them, and
 * Paint draws what is left. With `trails` particles are stored in world units, otherwise in the
 * object's frame, and Emit and Paint must agree on which.
 */
#include "engine/particles.h"

#include "engine/painter.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "platform/random.h"

namespace qv {
namespace {

template <class T>
T Sample(const std::vector<Gradient::Stop<T>>& stops, float life, T fallback) {
  if (stops.empty()) return fallback;
  // Stops must be in ascending order of `at`. The search finds the first one strictly after
  // `life`, so the division below never has a zero divisor. Stops at 0.2 and 0.6 put a life of 0.3
  // a quarter of the way between them.
  const auto to = std::ranges::upper_bound(stops, life, {}, &Gradient::Stop<T>::at);
  if (to == stops.begin()) return to->value;
  const auto& from = *(to - 1);
  if (to == stops.end()) return from.value;
  return Lerp(from.value, to->value, (life - from.at) / (to->at - from.at));
}

float Roll(Spread spread) { return Random::Range(spread.min, spread.max); }

}  // namespace

Color Gradient::At(float life) const {
  return WithAlpha(Sample(colors, life, Color{}), Sample(alphas, life, 1.0f));
}

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {
  // Nulls are removed once here, so Emit only has to check for an empty list.
  std::erase(settings_.sprites, nullptr);
}

void ParticleSystem::Play() {
  emitting_ = settings_.rate > 0;
  // Room for a full run: a burst of 20 plus 10 a second living 2 seconds reserves 42. Calling Play
  // again adds another burst to those still out.
  particles_.reserve(settings_.burst + static_cast<int>(settings_.rate * settings_.lifetime.max) +
                     2);
  for (int i = 0; i < settings_.burst; ++i) Emit();
}

void ParticleSystem::OnEnable() {
  if (settings_.playOnEnable) Play();
}

void ParticleSystem::LateUpdate() {
  const float dt = Time::Delta();
  for (Particle& particle : particles_) {
    particle.age += dt;
    // The floor keeps heavy drag on a long frame from reversing the motion: drag 3 over 0.5
    // seconds would give a factor of -0.5.
    particle.velocity =
        particle.velocity * std::max(0.0f, 1 - settings_.drag * dt) + particle.gravity * dt;
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  // Fractions carry over between frames. At 0.4 owed a frame, the third frame reaches 1.2, emits
  // one and keeps 0.2.
  for (owed_ += settings_.rate * dt; owed_ >= 1; --owed_) Emit();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  emitting_ = false;
}

void ParticleSystem::Emit() {
  if (settings_.sprites.empty()) return;
  const Affine frame = settings_.trails ? object().LocalToWorld() : Affine{};
  // Scales lengths to the world: an object scaled by 2 throws at twice the speed. Only the scale
  // is taken, so with `trails` the direction does not turn with the object.
  const float unit = Length(frame.y);
  const Vec2 heading = UnitVector(Roll(settings_.direction)) * unit;
  // Particles without spin start unrotated; the others start at a random angle.
  const float spin = Roll(settings_.spin);
  particles_.push_back({.sprite = Random::Pick(settings_.sprites),
                        .position = frame.origin + heading * Roll({0, settings_.radius}),
                        .velocity = heading * Roll(settings_.speed),
                        .gravity = settings_.gravity * unit,
                        .width = Roll(settings_.size) * unit,
                        .rotation = spin == 0 ? 0 : Roll({0, 360}),
                        .spin = spin,
                        .lifetime = Roll(settings_.lifetime)});
}

void ParticleSystem::Paint(Painter& painter, const Placement& at) {
  if (particles_.empty()) return;
  const Affine toScreen = settings_.trails ? Screen::FromWorld() : at.toScreen;
  Placement place = at;
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    // Growth is fast at first and then eases off: with growth 3, half a life gives 1 + 2 * 0.75,
    // or 2.5 times the birth width.
    const float width = particle.width * Lerp(1, settings_.growth, life * (2 - life));
    place.toScreen = toScreen * Affine::Of(particle.position, particle.rotation,
                                           Vec2(width / particle.sprite->size.x));
    painter.DrawSprite(place, *particle.sprite, Multiply(color, colorOverLifetime.At(life)));
  }
}

}  // namespace qv
