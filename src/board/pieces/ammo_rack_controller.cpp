/*
 * Builds a rack's objects and clips, and keeps picture, counter, fuse and animation in step with
 * its type, supply and selection. The animator works in two layers: one opens and closes the rack
 * by its width, the other lifts, sways and throws the bomb, so a rack can do both at once. Create
 * must set the type before the strength, because the picture depends on both. A dummy gets none of
 * these objects, and a method that reaches for them would meet a null pointer.
 */
#include "board/pieces/ammo_rack_controller.h"

#include "board/pieces/info_bubble.h"
#include "board/pieces/particle_controller.h"
#include "engine/animator.h"
#include "model/bomb_codes.h"
#include "model/colors_controller.h"
#include "shell/active_board.h"
#include "shell/ui.h"

namespace qv {
namespace {

constexpr int kMaxSupply = ActiveBoard::kMostInARack;
constexpr int kMaxEggs = 1;
constexpr float kCloseSeconds = 0.3f;
constexpr float kReappearSeconds = 0.67f;  // an item's flight

// From the middle of the rack.
constexpr float kBombY = 42;
constexpr float kShadowY = -36;
constexpr float kCounterY = -78;
constexpr Vec2 kBubbleTip{0, 130};

constexpr float kBombSize = 160;
constexpr float kLift = 38;
constexpr float kSelectedScale = 1.12f;

// The usual grey of an unusable count is the very colour of the dark shelf.
constexpr Tint kUnusable{ColorCode::SupplyUnusable, ColorCode::Grey4};

// Frees what floats above a rack from the strip's edges.
class Unclipped : public Component {
  void Adjust(Placement& at) const override { at.clip = {{0, 0}, Screen::Size()}; }
};

// Layer 0 opens and closes the rack.
void AddPresenceClips(Animator& animator) {
  using enum Property;
  constexpr float kFull = AmmoRackController::kWidth;
  // An empty target name means the rack itself. bombReappear has a single width key at full width,
  // so the widening is left to its 0.3 s blend; only then does the stand fade in, from 0.3 s to
  // 0.67 s. When closing, the stand is gone after 0.12 s, well before the width reaches 0 at 0.3
  // s.
  animator.Add(Clip("bombToIdle").Key("", Width, {{0, kFull}}))
      .Add(Clip("bombToIdleEmpty").Key("", Width, {{0, 0}}).Key("Stand", Alpha, {{0, 0}}))
      .Add(Clip("bombDissapear")
               .Key("", Width, {{0, kFull}, {kCloseSeconds, 0}})
               .Key("Stand", Alpha, {{0, 1}, {0.12f, 0}}))
      .Add(Clip("bombReappear")
               .Key("", Width, {{0, kFull}})
               .Key("Stand", Alpha, {{0.3f, 0}, {kReappearSeconds, 1}})
               .Blended(kCloseSeconds));
}

// Layer 1 moves the bomb.
void AddBombClips(Animator& animator) {
  using enum Property;
  // Selected begins and ends on the same values, a lift of 38 with 46 halfway, so its 1.2 s loop
  // has no jump. bombThrow ends on the lift, scale and shadow with which Selected begins, so a
  // change to one of these needs the same change in the other clip.
  animator.Add(Clip("Rest").Key("Picture", Y, {{0, 0}, {0.2f, 0}}).Blended(0.14f).OnLayer(1))
      .Add(Clip("Selected")
               .Key("Picture", Y, {{0, kLift}, {0.6f, kLift + 8}, {1.2f, kLift}})
               .Key("Picture", Scale, {{0, kSelectedScale}})
               .Key("Picture", Rotation, {{0, 0}, {0.3f, 4}, {0.9f, -4}, {1.2f, 0}})
               .Key("Shadow", Scale, {{0, 0.82f}, {0.6f, 0.74f}, {1.2f, 0.82f}})
               .Blended(0.12f)
               .Looping()
               .OnLayer(1))
      // The bomb has left, and the next one springs up in its place.
      .Add(Clip("bombThrow")
               .Key("Picture", Y, {{0, -30}, {0.1f, -30}, {0.36f, kLift}}, Ease::Overshoot)
               .Key("Picture", Scale, {{0, 0}, {0.1f, 0}, {0.36f, kSelectedScale}}, Ease::Overshoot)
               .Key("Shadow", Scale, {{0, 0.3f}, {0.36f, 0.82f}})
               .Key("Counter", Scale, {{0, 1}, {0.08f, 1.3f}, {0.3f, 1}})
               .Then("Selected")
               .OnLayer(1))
      .OnBool("bombActive", true, "Selected")
      .OnBool("bombActive", false, "Rest");
}

Text& AddCounterText(Object& counter, std::string_view name, ui::Box box, Vec2 alignment) {
  auto& text = ui::Group(counter, name, box).Add<Text>("", 42);
  text.style.alignment = alignment;
  return text;
}

}  // namespace

AmmoRackController& AmmoRackController::Create(Object& strip, int type, int strength, int supply,
                                               bool isDummy) {
  Object& object = strip.AddChild("AmmoRack").Sized(kWidth, kHeight).Hidden();
  auto& rack = object.Add<AmmoRackController>(object, isDummy);
  // Comes first for a dummy too, as it touches no picture and sets the maxSupply that
  // Pickups::Credit tests against.
  rack.setType(type);
  if (isDummy) {
    // Written directly, since setStrength and setSupply would use the picture and the counter that
    // a dummy lacks.
    rack.strength = strength;
    rack.supply = supply;
    return rack;
  }
  rack.setStrength(strength);
  rack.setSupply(supply);
  rack.setSupplyColor(true);
  rack.bombImage_->color = ColorsController::GetColor(type);
  return rack;
}

AmmoRackController::AmmoRackController(Object& object, bool dummy) : isDummy(dummy) {
  if (isDummy) return;
  Object& stand = object.AddChild("Stand");
  ui::Picture(stand, "Shadow", "board/effects/rackShadow", {0, kShadowY, 140, 28});
  Object& counter = stand.AddChild("Counter").At(0, kCounterY);
  // The two boxes meet at the middle: this one spans -61 to -1 and is aligned right, the count
  // spans 1 to 81 and is aligned left. A longer number therefore grows to the right and leaves the
  // x in place.
  bombStrength_ = &AddCounterText(counter, "BombStrength", {-31, 0, 60, 60}, Anchor::Right);
  bombStrength_->text = 'x';
  bombCount_ = &AddCounterText(counter, "BombCount", {41, 0, 80, 60}, Anchor::Left);

  bomb_ = &object.AddChild("Bomb").At(0, kBombY);
  // It reaches from the counter to the top of the raised bomb.
  bombButton_ = &bomb_->AddChild("BombButton").Sized(kWidth, 260).Pivoted({0.5f, 0.56f});
  // The button hangs from the bomb and not from the picture, so it stays put while the picture
  // lifts and sways. Its grandparent must remain the rack, as kButtonTag promises.
  bombButton_->Tagged(kButtonTag).Add<HitArea>();
  Object& picture = bomb_->AddChild("Picture").Sized(kBombSize, kBombSize);
  bombImage_ = &picture.Add<Image>();
  bombFuse_ = &Particles::AddFuse(picture);
  ps_ = &Particles::AddSparks(*bombFuse_, 110, false);

  Object& info = object.AddChild("Info").At(kBubbleTip);
  info.Add<Unclipped>();
  infoBar_ = &InfoBubble::Create(info);
  infoExplosion_ = &Particles::AddExplosion(info, "InfoExplosion", 80).At(0, 80);

  animator_ = &object.Add<Animator>();
  AddPresenceClips(*animator_);
  AddBombClips(*animator_);
}

// Does not cap the number; Pickups::Credit compares supply with maxSupply before it calls this.
void AmmoRackController::setSupply(int newSupply) {
  supply = newSupply;
  // An emptied rack fades away with its last number.
  if (supply != 0) bombCount_->text = std::to_string(supply);
}

void AmmoRackController::setSupplyColor(bool enabled) {
  bombCount_->color = bombStrength_->color =
      (enabled ? Tint(ColorCode::SupplyUsable) : kUnusable).Resolve();
}

void AmmoRackController::setSupplyTextVisible(bool visible) {
  bombCount_->object().SetActive(visible);
  bombStrength_->object().SetActive(visible);
}

void AmmoRackController::setType(int newType) {
  type = newType;
  maxSupply = type == BombTypeCode::SurpriseEgg ? kMaxEggs : kMaxSupply;
}

// Reads type, so setType has to run first. After a change of the current egg type, call it again
// even with the same strength to renew the picture.
void AmmoRackController::setStrength(int newStrength) {
  strength = newStrength;
  bombImage_->sprite = ui::BombSprite(type, strength, ColorsController::CurrentEggType());
}

void AmmoRackController::setRackActive(bool active) {
  active_ = active;
  animator_->SetBool("bombActive", active);
  // playFuse reads active_, so it has to follow the assignment above.
  playFuse();
}

void AmmoRackController::InitEmptyRack() {
  bomb_->SetActive(false);
  animator_->SetTrigger("bombToIdleEmpty");
}

void AmmoRackController::InitFullRack() {
  bomb_->SetActive(true);
  animator_->SetTrigger("bombToIdle");
}

void AmmoRackController::playThrowAnimation() {
  // bombThrow runs on into Selected, which would leave the bomb of an unselected rack raised.
  if (active_) animator_->SetTrigger("bombThrow");
}

void AmmoRackController::playDissapearAnimation() {
  // Without this, a rack that empties soon after reopening would come back: reopened at 0 s and
  // closed at 0.5 s, it would have InitFullRack show the bomb and restore the full width at 0.67
  // s.
  StopRoutine(reappearing_);
  setRackActive(false);
  bomb_->SetActive(false);
  animator_->SetTrigger("bombDissapear");
}

// The rack comes back unselected. InitFullRack turns the bomb on when the clip has run its 0.67 s,
// and the routine's id is kept so that playDissapearAnimation can cancel it.
void AmmoRackController::playReappearAnimation() {
  setRackActive(false);
  animator_->SetTrigger("bombReappear");
  reappearing_ = After(kReappearSeconds, [this] { InitFullRack(); });
}

void AmmoRackController::playFuse() {
  // The fuse object is switched on before its sparks are played, and an unselected rack gets no
  // sparks.
  bombFuse_->SetActive(active_);
  if (active_) ps_->Play();
}

void AmmoRackController::EnableInfoBar() { infoBar_->Open(); }

void AmmoRackController::DisableInfoBar(bool instant) { infoBar_->Close(instant); }

void AmmoRackController::TriggerExplosion() {
  Particles::Detonate(*infoExplosion_, type);
  After(0.75f, [this] { infoExplosion_->SetActive(false); });
}

void AmmoRackController::ShowBombInfo() const { ShowBombToast(type, strength); }

// The strip cuts racks off at its sides only: the raised bomb stands out above it.
void AmmoRackController::Adjust(Placement& at) const { at.clip.max.y = Screen::Size().y; }

}  // namespace qv
