/*
 * Builds particle effects out of settings and recolours them for the bomb that sets them off. The
 * Add functions assemble objects through one local helper, which pairs a particle system with a
 * ParticleController that knows its look. SetBombType later walks such a tree and passes one
 * colour to each controller, which rewrites its gradient or leaves it alone. For an explosion,
 * Detonate does this just before showing it, so that a reused one does not keep the colour of its
 * last bomb.
 */
#include "board/pieces/particle_controller.h"

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/sprite_renderer.h"
#include "model/bomb_codes.h"
#include "model/colors_controller.h"
#include "platform/random.h"
#include "shell/audio_controller.h"

namespace qv {
namespace {

using ColorsController::GetColor;
using Look = ParticleController::Look;

// A type that none of the cases catches is itself used as the colour code. The surprise egg takes
// the colour of the egg type that is current at the time of the call.
int BlastColorCode(int bombType) {
  if (bombType == BombTypeCode::Plain) return ColorCode::Text;
  if (BombTypeCode::IsStockBomb(bombType) || BombTypeCode::IsModifier(bombType)) {
    return ColorCode::Grey4;
  }
  if (bombType != BombTypeCode::SurpriseEgg) return bombType;
  return ColorsController::EggColorCode(ColorsController::CurrentEggType());
}

std::vector<const Sprite*> Sprites(std::initializer_list<const char*> ids) {
  std::vector<const Sprite*> sprites;
  for (const char* id : ids) sprites.push_back(LoadSprite(std::string("board/effects/") + id));
  return sprites;
}

std::vector<const Sprite*> Smoke() { return Sprites({"smoke0", "smoke1", "smoke2"}); }
std::vector<const Sprite*> Clouds() { return Sprites({"cloud0", "cloud1", "cloud2"}); }

// It is opaque for the share `solid` of its life, and then fades.
ParticleSystem& Add(Object& parent, std::string_view name, Look look, float solid,
                    ParticleSettings settings) {
  Object& object = parent.AddChild(name);
  auto& particles = object.Add<ParticleSystem>(std::move(settings));
  // Each key is a value and then a time as a share of life: with solid at 0.6, alpha stays 1 up to
  // 60% and reaches 0 at the end. Cloud and Nova effects pass 0, as Tint replaces their alphas
  // anyway.
  particles.colorOverLifetime.alphas = {{1, solid}, {0, 1}};
  object.Add<ParticleController>(particles, look);
  return particles;
}

}  // namespace

// An object without a controller is passed over, but its children are still visited, so the root
// of an explosion needs none.
void ParticleController::SetBombType(Object& object, int bombType) {
  if (auto* own = object.Get<ParticleController>()) own->Tint(GetColor(BlastColorCode(bombType)));
  for (Object& child : object.children()) SetBombType(child, bombType);
}

void ParticleController::Awake() {
  // The other looks have the paper in their gradients.
  if (look_ == Look::Paper) particle_.color = GetColor(ColorCode::Theme);
}

// Paper effects ignore the colour. A Cloud particle that lives 0.6 s goes from the theme colour to
// the bomb's in about 0.1 s, and starts to fade at 0.42 s.
void ParticleController::Tint(Color color) {
  Gradient& gradient = particle_.colorOverLifetime;
  if (look_ == Look::Cloud) {
    gradient.colors = {{GetColor(ColorCode::Theme), 0}, {color, 0.17f}};
    gradient.alphas = {{0.9f, 0}, {0.9f, 0.7f}, {0, 1}};
  } else if (look_ == Look::Nova) {
    gradient.colors = {{color, 0}};
    gradient.alphas = {{1, 0}, {0.8f, 0.7f}, {0, 1}};
  }
}

namespace Particles {

// Lengths, speeds and gravity scale with the unit, while times and rate do not. A unit of 100
// gives sparks of 14 to 24 that start at 100 to 200 per second.
ParticleSystem& AddSparks(Object& parent, float unit, bool trails) {
  return Add(parent, "Sparks", Look::Paper, 0.6f,
             {.sprites = Sprites({"spark"}),
              .rate = trails ? 45.0f : 16.0f,
              .lifetime = {0.25f, 0.45f},
              .size = {0.14f * unit, 0.24f * unit},
              .growth = 0.3f,
              .speed = {1.0f * unit, 2.0f * unit},
              .direction = {-20, 170},
              .spin = {-400, 400},
              .gravity = {0, -4 * unit},
              .trails = trails});
}

// Thickness scales size and lifetime but not speed or radius: at 0.5 a puff lives 0.15 to 0.25 s.
// The gradient set at the end replaces the whole one from Add, so its alphas have to be given
// again.
ParticleSystem& AddSmokeTrail(Object& parent, float thickness) {
  ParticleSystem& smoke = Add(parent, "SmokeTrail", Look::Paper, 0,
                              {.sprites = Smoke(),
                               .rate = 70,
                               .lifetime = {0.3f * thickness, 0.5f * thickness},
                               .size = {0.35f * thickness, 0.5f * thickness},
                               .growth = 1.6f,
                               .speed = {0.1f, 0.5f},
                               .spin = {-120, 120},
                               .radius = 0.08f,
                               .trails = true});
  // Greyed, or it would not show against the paper.
  smoke.colorOverLifetime = {.colors = {{{195, 195, 195}, 0}}, .alphas = {{0.65f, 0}, {0, 1}}};
  return smoke;
}

ParticleSystem& AddNova(Object& parent, float width, float seconds) {
  constexpr float kGrowth = 5;
  return Add(parent, "NovaCircle", Look::Nova, 0,
             {.sprites = Sprites({"nova"}),
              .burst = 1,
              .lifetime = {seconds, seconds},
              .size = {width / kGrowth, width / kGrowth},
              .growth = kGrowth,
              .playOnEnable = true});
}

// Two layers go off together: small wisps that fly out and shrink to about a third, and one slower
// cloud that grows by half.
void AddPuff(Object& parent) {
  Add(parent, "Wisps", Look::Paper, 0.5f,
      {.sprites = Clouds(),
       .burst = 4,
       .lifetime = {0.4f, 0.65f},
       .size = {0.35f, 0.5f},
       .growth = 0.35f,
       .speed = {1.6f, 2.8f},
       .spin = {-200, 200},
       .radius = 0.15f,
       .gravity = {0, 1.5f},
       .drag = 5,
       .playOnEnable = true});
  Add(parent, "Cloud", Look::Paper, 0.45f,
      {.sprites = Clouds(),
       .burst = 1,
       .lifetime = {0.36f, 0.44f},
       .size = {0.7f, 0.8f},
       .growth = 1.55f,
       .spin = {-70, 70},
       .playOnEnable = true});
}

Object& AddExplosion(Object& parent, std::string_view name, float unit) {
  // The parts below are measured for a cell of length 1, and the scale of this root fits them to
  // the real one. It is hidden before they are added, because they play on being enabled.
  Object& explosion = parent.AddChild(name).Scaled(unit).Hidden();
  explosion.Add<AudioSource>(AudioController::kEffectsVolume);
  AddNova(explosion, 3.6f, 0.35f);
  Add(explosion, "CloudBurst", Look::Cloud, 0,
      {.sprites = Clouds(),
       .burst = 11,
       .lifetime = {0.45f, 0.75f},
       .size = {0.95f, 1.35f},
       .growth = 0.4f,
       .speed = {3, 7},
       .spin = {-160, 160},
       .radius = 0.2f,
       .gravity = {0, 2},
       .drag = 6,
       .playOnEnable = true});
  Add(explosion, "Embers", Look::Paper, 0.7f,
      {.sprites = Sprites({"spark"}),
       .burst = 10,
       .lifetime = {0.35f, 0.6f},
       .size = {0.35f, 0.55f},
       .growth = 0.3f,
       .speed = {6, 11},
       .spin = {-500, 500},
       .gravity = {0, -9},
       .drag = 3.5f,
       .playOnEnable = true});
  // Only the colours are replaced here; the alphas from Add stay, so the flash is opaque for 60%
  // of its 0.24 s.
  Add(explosion, "Flash", Look::Paper, 0.6f,
      {.sprites = Sprites({"burst"}),
       .burst = 1,
       .lifetime = {0.24f, 0.24f},
       .size = {1.4f, 1.4f},
       .growth = 1.9f,
       .spin = {-60, 60},
       .playOnEnable = true})
      .colorOverLifetime.colors = {
      {{255, 255, 210}, 0}, {{255, 232, 50}, 0.2f}, {{255, 160, 30}, 1}};
  return explosion;
}

// Takes an object made by AddExplosion, as the sound source on its root is used without a check
// for null.
void Detonate(Object& explosion, int bombType) {
  ParticleController::SetBombType(explosion, bombType);
  // Hiding first turns the showing into a new enabling even if the last blast is still on screen;
  // otherwise the parts would not start again. The colours are set by then, so the new particles
  // are born with them.
  explosion.Hidden().SetActive(true);
  explosion.Get<AudioSource>()->Play(Random::Pick(AudioController::explosionBombEffect));
}

Object& AddFuse(Object& parent) {
  // Where every bomb's fuse ends, from the middle of its picture.
  Object& fuse = parent.AddChild("Fuse").At(50, 64).Hidden();
  auto& sound = fuse.Add<AudioSource>(AudioController::kEffectsVolume);
  sound.clip = AudioController::fuseEffect;
  // Set while the fuse is hidden, so the sound starts when the fuse is shown.
  sound.loop = sound.playOnEnable = true;

  Object& star = fuse.AddChild("Star");
  // The star has no ParticleController, so it keeps the theme colour it gets here and SetBombType
  // does not change it.
  star.Add<SpriteRenderer>(Sprites({"spark"}).front()).color = GetColor(ColorCode::Theme);
  // Scale and rotation both end at 0.3 s on the values they began with, so the loop has no visible
  // jump.
  star.Add<Animator>()
      .Add(Clip("Flicker")
               .Key("", Property::Scale,
                    {{0, 1}, {0.07f, 0.7f}, {0.15f, 1.1f}, {0.22f, 0.8f}, {0.3f, 1}})
               .Key("", Property::Rotation, {{0, 0}, {0.1f, 25}, {0.2f, -15}, {0.3f, 0}})
               .Looping())
      .defaultState = "Flicker";
  return fuse;
}

}  // namespace Particles
}  // namespace qv
