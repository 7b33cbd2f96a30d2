/*
 * Puts a tinted sign beside the picked item, under the same parent, then raises and fades it each
 * frame until it destroys itself.
 */
#include "board/pieces/blue_glimo_controller.h"

#include "engine/time.h"
#include "model/colors_controller.h"
#include "views/board_sorting.h"

namespace qv {
namespace {

constexpr float kRisePerFrame = 0.025f;
constexpr float kSignUnit = 0.65f * kCellUnit;

}  // namespace

void BlueGlimoController::ShowOver(const Object& item, int colorCode) {
  Object& sign = item.parent()->AddChild("PlusOne").At(item.position + Vec2(0, 0.5f)).Scaled(1.3f);
  auto& image = sign.Add<SpriteRenderer>(LoadSprite("board/effects/plusOne"), kSignUnit);
  image.sorting = BoardSorting::Debris;
  sign.Add<BlueGlimoController>(image).SetColor(colorCode);
}

void BlueGlimoController::SetColor(int colorCode) {
  image_.color = ColorsController::GetColor(colorCode);
}

void BlueGlimoController::Update() {
  // The rise is a fixed step per frame, so without this the sign would keep climbing while time
  // stands still.
  if (Time::Delta() == 0) return;
  count_ += Time::Delta();
  object().position.y += kRisePerFrame;
  // The fade takes the last quarter second: alpha is 1 at 0.75 s, 0.55 at 0.875 s and 0.1 at 1 s.
  object().alpha = Lerp(1, 0.1f, 4 * count_ - 3);
  if (count_ >= 1) object().Destroy();
}

}  // namespace qv
