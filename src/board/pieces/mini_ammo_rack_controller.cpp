/*
 * Shows and hides a rack's dot with two mirrored clips. Create builds the dot and both clips, and
 * the two play methods trigger them by name, so the names must match exactly, spelling included.
 */
#include "board/pieces/mini_ammo_rack_controller.h"

#include "engine/animator.h"
#include "engine/ui/image.h"
#include "model/colors_controller.h"

namespace qv {
namespace {

constexpr float kDotSize = 30;
constexpr float kChangeSeconds = 0.3f;

}  // namespace

MiniAmmoRackController& MiniAmmoRackController::Create(Object& strip, int type) {
  using enum Property;
  // The outer object is what the layout measures. Its width is animated along with the dot's
  // scale, so the neighbours close up or make room gradually.
  Object& object = strip.AddChild("MiniAmmoRack").Sized(kWidth, kWidth).Hidden();
  auto& image = object.AddChild("Dot")
                    .Sized(kDotSize, kDotSize)
                    .Add<Image>(LoadSprite("board/effects/miniRack"),
                                ColorsController::GetColor(type, ColorCode::RackView));
  auto& animator = object.Add<Animator>()
                       .Add(Clip("minimapBombDissapear")
                                .Key("", Width, {{0, kWidth}, {kChangeSeconds, 0}})
                                .Key("Dot", Scale, {{0, 1}, {kChangeSeconds, 0}}))
                       .Add(Clip("minimapBombReapear")
                                .Key("", Width, {{0, 0}, {kChangeSeconds, kWidth}})
                                .Key("Dot", Scale, {{0, 0}, {kChangeSeconds, 1}}, Ease::Overshoot));
  return object.Add<MiniAmmoRackController>(image, animator);
}

void MiniAmmoRackController::playDissapearAnimation() {
  animator_.SetTrigger("minimapBombDissapear");
  // Waits for the clip to end, as hiding the object sooner would cut it short.
  After(kChangeSeconds, [this] { object().SetActive(false); });
}

void MiniAmmoRackController::playReappearAnimation() {
  // Cancels a hide still pending from playDissapearAnimation, which would otherwise switch off a
  // dot brought back within 0.3 seconds.
  StopAllRoutines();
  object().SetActive(true);
  animator_.SetTrigger("minimapBombReapear");
}

}  // namespace qv
