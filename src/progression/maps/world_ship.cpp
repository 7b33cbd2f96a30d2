/*
 * Builds a ship, a portal, two star-dust systems and a comet under one object, and carries that
 * object from one mooring to another in three steps. WarpIn stores both ends of the trip, Streak
 * moves the comet along a curve between them, and WarpOut moors the object at the new end. The
 * caller has to keep that order, since Streak and WarpOut read what WarpIn stored. Meanwhile
 * Update writes the object's position from coordsShip_, so a move made by any other route than
 * that field does not last.
 */
#include "progression/maps/world_ship.h"

#include "engine/animator.h"
#include "engine/particles.h"
#include "shell/audio_controller.h"
#include "shell/mascot.h"
#include "shell/small_components.h"
#include "shell/ui.h"

namespace qv {
namespace {

constexpr float kGlideReach = 30;
// How far above the midpoint of a trip the curve's control point lies. The comet itself rises half
// as far: from (0, 0) to (1000, 0) the control point is (500, 420) and the top of the path is at y
// = 210.
constexpr float kCometArc = 420;
// Each name serves twice, for the clip that is added to the animator and for the Play call that
// starts it.
constexpr char kWarpIn[] = "WarpIn";
constexpr char kWarpOut[] = "WarpOut";

// The portal starts hidden and is switched on by the first WarpIn. Nothing here switches it off
// again: both clips end with its scale at 0, which is what makes it vanish. The names given here
// and in AddShip are the ones the clips look up, so a rename has to be made in both places.
Object& AddPortal(Object& root) {
  Object& portal = root.AddChild("Portal").Hidden();
  const auto addDisc = [&](std::string_view name, std::string_view sprite, float size, Tint tint,
                           float spin) {
    ui::Picture(portal, name, sprite, {0, 0, size, size}, tint).object().Add<Rotator>(spin);
  };
  addDisc("Glow", "ui/kit/rays", 900, ColorCode::Violet, 60);
  addDisc("BlackHole", "world/props/blackHole", 400, ColorCode::Theme, 420);
  addDisc("BlackStars", "world/props/blackStars", 520, ColorCode::Theme, 200);
  return portal;
}

Object& AddShip(Object& root) {
  Object& ship = root.AddChild("GlimoShip");
  Mascot::AddInShip(ship, "Mascot").At(0, 50).Scaled(0.42f);
  return ship;
}

// Sets the look shared by both systems. Sprites, growth and spin are overwritten here, so a
// caller's own values for these three are lost.
ParticleSystem& AddStardust(Object& parent, std::string_view name, ParticleSettings settings) {
  settings.sprites = {LoadSprite("ui/icons/star")};
  settings.growth = 0.1f;
  settings.spin = {-300, 300};
  Object& object = parent.AddChild(name);
  auto& dust = object.Add<ParticleSystem>(std::move(settings));
  object.Add<Colorizer>(ColorCode::Yellow);
  return dust;
}

Object& AddComet(Object& parent) {
  Object& comet =
      ui::Icon(parent, "Comet", "star", {0, 0}, 170, ColorCode::Yellow).object().Hidden();
  comet.Add<Rotator>(700.0f);
  return comet;
}

// He starts back from the hole, and is pulled in all the same.
Clip WarpInClip() {
  return Clip(kWarpIn)
      .Key("Portal", Property::Scale,
           {{0, 0}, {0.22f, 1.15f}, {0.34f, 1}, {0.8f, 1.1f}, {0.98f, 0}})
      .Key("BlackStars", Property::Scale, {{0, 1.3f}, {0.3f, 1.2f}, {0.85f, 0.3f}})
      .Key("GlimoShip", Property::Y, {{0, 0}, {0.25f, 70}, {0.65f, 0}})
      .Key("GlimoShip", Property::ScaleX, {{0, 1}, {0.25f, 0.9f}, {0.4f, 1.05f}, {0.85f, 0}})
      .Key("GlimoShip", Property::ScaleY, {{0, 1}, {0.25f, 1.25f}, {0.4f, 0.95f}, {0.85f, 0}})
      .Key("GlimoShip", Property::Rotation, {{0, 0}, {0.25f, 14}, {0.85f, -720}}, Ease::In);
}

// The ship stays at scale 0 until 0.12, while the portal opens, then overshoots to 1.3 and settles
// at 1. The portal closes at 1.05, when the ship is already at full size.
Clip WarpOutClip() {
  return Clip(kWarpOut)
      .Key("Portal", Property::Scale, {{0, 0}, {0.18f, 1.15f}, {0.3f, 1}, {0.75f, 1}, {1.05f, 0}})
      .Key("BlackStars", Property::Scale, {{0, 0.3f}, {0.7f, 1.4f}})
      .Key("GlimoShip", Property::Scale, {{0, 0}, {0.12f, 0}, {0.6f, 1.3f}, {0.82f, 0.92f}, {1, 1}})
      .Key("GlimoShip", Property::Y, {{0.12f, 0}, {0.6f, 80}, {0.85f, -14}, {1.05f, 0}})
      .Key("GlimoShip", Property::Rotation, {{0.12f, 720}, {0.8f, -12}, {1.1f, 0}}, Ease::Out);
}

}  // namespace

WorldShip& WorldShip::Create(Object& parent) {
  Object& root = parent.AddChild("Ship");
  return root.Add<WorldShip>(root);
}

// The comet is built as a child of the tail's object, so cometTail_ has to be initialized before
// comet_. Members are initialized in the order the class declares them, and that order must be
// kept.
WorldShip::WorldShip(Object& root)
    : portal_(AddPortal(root)),
      glimoShip_(AddShip(root)),
      sparks_(AddStardust(root, "Sparks",
                          {.burst = 18,
                           .lifetime = {0.5f, 0.9f},
                           .size = {50, 100},
                           .speed = {500, 1000},
                           .drag = 2.5f})),
      cometTail_(AddStardust(root, "CometTail",
                             {.rate = 70,
                              .lifetime = {0.4f, 0.8f},
                              .size = {45, 100},
                              .speed = {20, 130},
                              .radius = 25,
                              .trails = true})),
      comet_(AddComet(cometTail_.object())),
      animator_(root.Add<Animator>()) {
  // The sparks burst at 0.92, just after the ship has shrunk to nothing at 0.85 and before the
  // portal closes at 0.98.
  animator_.Add(WarpInClip().Call(0.92f, [this] { sparks_.Play(); }));
  animator_.Add(WarpOutClip().Call(0.3f, [this] { sparks_.Play(); }));
}

void WorldShip::MoorAt(Vec2 anchor) {
  coordsShip_ = anchor;
  object().position = coordsShip_;
}

void WorldShip::WarpIn(Vec2 from, Vec2 to) {
  oldCoordsShip_ = from;
  newCoordsShip_ = to;
  // Until WarpOut clears this, Update sets the position back to the old end every time it runs.
  keepOldCoords_ = true;
  portal_.SetActive(true);
  animator_.Play(kWarpIn);
  AudioController::WarpIn();
}

void WorldShip::Streak(float progress) {
  const Vec2 apex = Lerp(oldCoordsShip_, newCoordsShip_, 0.5f) + Vec2(0, kCometArc);
  // The tail hangs under the ship's object, which still stands at the old end, so it is placed in
  // world space. It is moved before Play below, so that the first stars appear on the path.
  cometTail_.object().SetWorldPosition(
      Bezier(oldCoordsShip_, apex, newCoordsShip_, Smooth(progress)));
  // The comet's active flag also records that the streak has begun: later calls move the tail
  // without starting it again.
  if (comet_.activeSelf()) return;
  comet_.SetActive(true);
  cometTail_.Play();
}

void WorldShip::WarpOut() {
  comet_.SetActive(false);
  cometTail_.Stop();
  // Cleared along with the new mooring, or the next Update would put the ship back at the old end.
  keepOldCoords_ = false;
  MoorAt(newCoordsShip_);
  animator_.Play(kWarpOut);
  AudioController::WarpOut();
}

void WorldShip::Update() {
  if (keepOldCoords_) coordsShip_ = oldCoordsShip_;
  object().position = coordsShip_;
  hover_.Advance();
  // Hovering writes x here and leaves y alone, so the rise and fall keyed in the clips is kept.
  glimoShip_.position.x = hover_.Glide(kGlideReach);
  glimoShip_.rotation = hover_.Roll();
}

}  // namespace qv
