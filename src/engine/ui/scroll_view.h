// A window onto content longer than itself, dragged along one axis, with inertia and springy ends.
// It makes a child "Content" for the things to scroll; give that a size, or a LayoutGroup that
// fits.
#pragma once

#include "engine/ui/hit_area.h"
#include "engine/ui/layout_group.h"

namespace qv {

class ScrollView : public HitArea {
 public:
  // Adds a scroll view, or one of its kind, to `viewport`, whose rectangle cuts the content.
  template <class T = ScrollView>
  static T& Create(Object& viewport, Axis axis) {
    return viewport.Add<T>(AddContent(viewport, axis), axis);
  }
  ScrollView(Object& content, Axis axis) : content_(content), axis_(static_cast<int>(axis)) {}

  // Raised at the end of the first frame, and of each one in which the content moved or resized.
  Event<> Scrolled;

  // Where content that is too short to scroll lies: 0 at the start, 0.5 in the middle.
  float shortAlignment = 0;

  Object& content() const { return content_; }
  // Units that the content can travel; 0 when all of it shows.
  float Travel() const;
  // 0 at the left or top end, 1 at the other.
  float normalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Units a second.
  float velocity() const { return velocity_; }

 protected:
  // Moves on by itself for one frame.
  virtual void Coast(float seconds);
  void OnWheel(float notches) override;
  void OnDragEnd() override { dragging_ = false; }
  void ArrangeContent();

  float offset_ = 0;
  float velocity_ = 0;

 private:
  static Object& AddContent(Object& viewport, Axis axis);

  bool TakesDrags() const override { return true; }
  void OnDragBegin() override { dragging_ = true; }
  void OnDrag(Vec2 movement) override;
  void LateUpdate() override;
  void OnDisable() override { dragging_ = false; }
  void PlaceContent();

  Object& content_;
  int axis_;
  bool dragging_ = false;
  float lastOffset_ = 0;
  float lastTravel_ = -1;
};

// A horizontal scroll view that comes to rest with one of its content's children in the middle.
class SnapScrollView : public ScrollView {
 public:
  SnapScrollView(Object& content, Axis axis);

  // Raised when another item becomes the current one.
  Event<int> IndexChanged;
  Event<int> ItemClicked;

  // Adds an item that can be clicked. All have one size.
  Object& AddItem(std::string_view name, Vec2 size);
  int currentIndex() const { return index_; }
  void ScrollTo(int index, bool instantly = false);

 private:
  void Coast(float seconds) override;
  void OnWheel(float notches) override;
  void OnDragEnd() override;
  float Pitch() const;

  int index_ = 0;
};

}  // namespace qv
