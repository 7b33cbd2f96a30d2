// The scrolling of the racks: the slider that mirrors it and carries the mini racks, and the arrows
// that say which way there are more.
#pragma once

#include "engine/animator.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace qv {

class RackStrip : public Component {
 public:
  static constexpr int kRacksInView = 5;
  // The slider is the strip in miniature.
  static constexpr float kSliderScale = 0.22131148f;
  static constexpr float kNarrowestSlider = 210;

  struct Parts {
    ScrollView& ammoScrollList;
    Slider& ammoSlider;
    Object& miniRackContainer;
    Animator& leftArrow;
    Animator& rightArrow;
  };

  explicit RackStrip(const Parts& parts) : parts_(parts) {}

  const ScrollView& ammoScrollList() const { return parts_.ammoScrollList; }
  Object& ammoRackContainer() const { return parts_.ammoScrollList.content(); }
  Object& miniRackContainer() const { return parts_.miniRackContainer; }
  Animator& leftArrow() const { return parts_.leftArrow; }
  Animator& rightArrow() const { return parts_.rightArrow; }

  // For a new set of racks.
  void Reset(int activeRacks);
  // The slider's width and the arrows follow. While all the racks fit the slider stays in sight, at
  // rest in the middle, and takes no drags.
  void SetNumberOfActiveRacks(int activeRacks);
  // The slider's width for a strip of racks `contentWidth` wide that is about to narrow by
  // `offset`.
  static float SliderWidthFor(float contentWidth, float offset);
  float sliderTargetWidth() const { return sliderTargetWidth_; }
  void ScrollToRack(const Object& rack);
  // To the right for 1, to the left for -1.
  void ScrollByPage(int direction);

 private:
  void OnEnable() override;
  void Update() override;

  bool Overflows() const { return activeRacks_ > kRacksInView; }
  void SetSliderWidth(float offset);
  // Switches the slider off and glides it to the middle.
  void SetSliderInactive();
  // Switches the slider back on, once more racks hold a bomb than the strip shows at once.
  void reactivateSlider();
  void SetSlider();
  // Lets whatever flies to a rack follow it while the strip moves.
  void RaiseSliding();
  void SetScrollRect(float value);
  void UpdateArrows();
  void GlideTo(float position);
  Routine Glide(float from, float to, std::function<void(float)> apply);

  Parts parts_;
  int activeRacks_ = 0;
  float sliderTargetWidth_ = kNarrowestSlider;
  bool animateSliderBg_ = false;
  float t2_ = 0;
  bool mirroring_ = false;
  RoutineId slideSlider_ = RoutineId::None;
  RoutineId stripGlide_ = RoutineId::None;
};

}  // namespace qv
