/*
 * Keeps a scrolling strip, the slider that stands for it and two end arrows in step. A scroll of
 * the strip sets the slider, and a change of the slider sets the strip and refreshes the arrows;
 * the mirroring_ flag breaks that circle. The rack count decides whether the slider takes part and
 * how wide it is. Glides run as routines whose ids are kept, so that later calls can stop them.
 */
#include "board/rack_strip.h"

#include "board/board_controller.h"
#include "board/pieces/ammo_rack_controller.h"
#include "engine/time.h"
#include "shell/small_components.h"

namespace qv {
namespace {

constexpr float kWidestSlider = 890;
constexpr float kSliderMargin = 60;
// Progress per second, so a glide lasts 1 / 5 = 0.2 seconds whatever its distance.
constexpr float kGlideRate = 5;
// An arrow goes when the strip is this near its end.
constexpr float kEndZone = 0.05f;

}  // namespace

void RackStrip::OnEnable() {
  Listen(parts_.ammoScrollList.Scrolled, [this] {
    SetSlider();
    RaiseSliding();
  });
  Listen(parts_.ammoSlider.ValueChanged, [this](float value) { SetScrollRect(value); });
}

void RackStrip::Reset(int activeRacks) {
  StopRoutine(stripGlide_);
  parts_.ammoScrollList.SetNormalizedPosition(0);
  SetNumberOfActiveRacks(activeRacks);
  // SetNumberOfActiveRacks has just set the target and started the easing; a new set of racks
  // takes the width at once instead.
  parts_.ammoSlider.object().size.x = sliderTargetWidth_;
  animateSliderBg_ = false;
}

void RackStrip::SetNumberOfActiveRacks(int activeRacks) {
  const int change = activeRacks_ - activeRacks;
  activeRacks_ = activeRacks;
  SetSliderWidth(static_cast<float>(change) * AmmoRackController::kWidth);
  if (Overflows()) return reactivateSlider();
  if (parts_.ammoSlider.interactable) SetSliderInactive();
  UpdateArrows();
}

void RackStrip::reactivateSlider() {
  if (!Overflows()) return;
  Slider& slider = parts_.ammoSlider;
  // Has to stop before the slider is interactable again, or its values would drag the strip along
  // through SetScrollRect.
  StopRoutine(slideSlider_);
  slider.interactable = true;
  SetSlider();
  UpdateArrows();
}

float RackStrip::SliderWidthFor(float contentWidth, float offset) {
  return std::clamp((contentWidth + kSliderMargin - offset) * kSliderScale, kNarrowestSlider,
                    kWidestSlider);
}

// The offset comes with the new count already in place, so the strip is measured as it was.
void RackStrip::SetSliderWidth(float offset) {
  const float stripWidth = static_cast<float>(activeRacks_) * AmmoRackController::kWidth;
  // The offset added here is taken off again in SliderWidthFor, so the target fits the new count:
  // going from 8 racks to 7 passes 8 rack widths and an offset of 1, leaving 7.
  sliderTargetWidth_ = SliderWidthFor(stripWidth + offset, offset);
  animateSliderBg_ = true;
  t2_ = 0;
}

void RackStrip::SetSliderInactive() {
  Slider& slider = parts_.ammoSlider;
  // Off before the glide starts, so SetScrollRect ignores the values it writes and the strip stays
  // put.
  slider.interactable = false;
  slideSlider_ =
      StartRoutine(Glide(slider.value(), 0.5f, [&slider](float value) { slider.SetValue(value); }));
}

void RackStrip::RaiseSliding() { BoardController::RackScrolling.Raise(); }

void RackStrip::Update() {
  float& width = parts_.ammoSlider.object().size.x;
  // Eases in over a second, and lands on the target at its end.
  if (animateSliderBg_ && t2_ <= 1) {
    t2_ += Time::Delta();
    // Starts from the width already reached, so the steps compound: from 300 to 400 with t2_ at
    // 0.25 and then 0.5, the width is 325 and then 362.5.
    width = Lerp(width, sliderTargetWidth_, t2_);
  } else {
    animateSliderBg_ = false;
    t2_ = 0;
  }
}

void RackStrip::SetSlider() {
  if (!parts_.ammoSlider.interactable) return;
  // The slider's answer must not come back to the strip, whose fling it would stop.
  mirroring_ = true;
  parts_.ammoSlider.SetValue(parts_.ammoScrollList.normalizedPosition());
  mirroring_ = false;
}

void RackStrip::SetScrollRect(float value) {
  if (parts_.ammoSlider.interactable && !mirroring_) {
    parts_.ammoScrollList.SetNormalizedPosition(value);
  }
  UpdateArrows();
}

void RackStrip::UpdateArrows() {
  const float value = parts_.ammoSlider.value();
  parts_.leftArrow.Play(Overflows() && value >= kEndZone ? "ArrowAppear" : "ArrowDissapear");
  parts_.rightArrow.Play(Overflows() && value <= 1 - kEndZone ? "ArrowAppearR" : "ArrowDissapearR");
}

void RackStrip::ScrollToRack(const Object& rack) {
  GlideTo(UIExtensions::ScrollToCenter(parts_.ammoScrollList, rack));
}

void RackStrip::ScrollByPage(int direction) {
  const ScrollView& strip = parts_.ammoScrollList;
  if (strip.Travel() == 0) return;
  // One rack of the old view stays in sight. If the travel is 8 racks wide, a page is 4 / 8 = 0.5,
  // and a page right from 0.7 is clamped to 1.
  const float page = (kRacksInView - 1) * AmmoRackController::kWidth / strip.Travel();
  GlideTo(Clamp01(strip.normalizedPosition() + static_cast<float>(direction) * page));
}

void RackStrip::GlideTo(float position) {
  ScrollView& strip = parts_.ammoScrollList;
  StopRoutine(stripGlide_);
  stripGlide_ = StartRoutine(Glide(strip.normalizedPosition(), position,
                                   [&strip](float at) { strip.SetNormalizedPosition(at); }));
}

Routine RackStrip::Glide(float from, float to, std::function<void(float)> apply) {
  for (float progress = 0; progress < 1;) {
    co_await NextFrame{};
    progress += kGlideRate * Time::Delta();
    apply(Lerp(from, to, progress));
  }
}

}  // namespace qv
