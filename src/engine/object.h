// A node of a scene: a name, a place, a rectangle, components and the children it owns. The same
// node serves the world (one unit is a board cell) and the interface (a canvas is 1080 by 1920).
#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace qv {

// Points of a rectangle, as fractions of it.
namespace Anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace Anchor

// What clips do to an object, on top of its own transform, so the two never fight.
struct Pose {
  Vec2 offset{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  float alpha = 1;

  bool operator==(const Pose&) const = default;
};

class Object : public Watchable {
 public:
  ~Object();

  std::string name;
  std::string tag;

  Vec2 position{0, 0};  // of the pivot, from the anchor in the parent's rectangle
  float rotation = 0;
  Vec2 scale{1, 1};  // negative mirrors
  float alpha = 1;   // fades the children too
  Pose pose;

  Vec2 size{0, 0};  // added to the span between the two anchors
  Vec2 anchorMin = Anchor::Center;
  Vec2 anchorMax = Anchor::Center;
  Vec2 pivot = Anchor::Center;

  // For builders: parent.AddChild("Title").Anchored(Anchor::Top).At(0, -80).Sized(600, 90)
  Object& At(Vec2 place);
  Object& At(float x, float y) { return At({x, y}); }
  Object& Sized(Vec2 extent);
  Object& Sized(float width, float height) { return Sized({width, height}); }
  Object& Scaled(float factor);
  Object& Rotated(float degrees);
  Object& Anchored(Vec2 anchor);
  Object& Pivoted(Vec2 point);
  // Fills the parent's rectangle, less the margins.
  Object& Stretched(float marginX = 0, float marginY = 0);
  Object& Tagged(std::string_view text);
  Object& Hidden();

  Object* parent() const { return parent_; }
  auto children() const {
    return children_ | std::views::transform([](const auto& child) -> Object& { return *child; });
  }
  int childCount() const { return static_cast<int>(children_.size()); }
  Object& child(int index) const { return *children_.at(index); }
  int siblingIndex() const;
  // True of the object itself, too.
  bool IsWithin(const Object& ancestor) const;

  Object& AddChild(std::string_view childName);
  // Becomes the last child of `newParent`, keeping its local place.
  void SetParent(Object& newParent);
  // Each name of "Panel/Close" is looked for at any depth below the one before it.
  Object* Find(std::string_view path) const;

  // Deactivates it and takes it from its parent now; it is deleted at the end of the frame.
  void Destroy();
  void DestroyChildren();
  // Moves it out of its scene, to live as long as the game does.
  void KeepAcrossScenes();

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Wakes and enables what has just been built here, without waiting for the frame's next step.
  void Wake();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // On this object or its nearest ancestor that has one.
  template <class T>
  T* GetInParent() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParent<T>();
  }
  // On this object or the first below it that has one.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }

  // In the object's own frame, whose origin is the pivot.
  Rect rect() const { return RectIn(ParentRect()); }
  // What is pinned to the screen has a world position too: the point the camera shows under it.
  Affine LocalToWorld() const;
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 point);
  // The bounds of its rectangle in viewport pixels.
  Rect ScreenRect() const;

 private:
  friend class Stage;
  friend class Canvas;

  Object(std::string_view objectName, bool active);

  void Attach(std::unique_ptr<Component> component);
  void Propagate();
  void Mark(bool active, std::vector<Component*>& affected);
  static void Notify(const std::vector<Component*>& affected, bool active);

  Rect ParentRect() const { return parent_ ? parent_->rect() : Rect{}; }
  Rect RectIn(const Rect& parentRect) const;
  Vec2 AnchorIn(const Rect& parentRect) const;
  Affine ToParent(const Rect& parentRect) const;
  Affine ParentToWorld() const;

  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pinnedToScreen_ = false;
  float pixelsPerCanvasUnit_ = 0;  // 0: the canvas follows the screen's width
};

}  // namespace qv
