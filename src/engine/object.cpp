/*
 * Keeps a tree of nodes in which each parent owns its children and components. Activity flows
 * down: SetActive and SetParent end in Propagate, which settles the flags through Mark and then
 * calls the components through Notify. Geometry is resolved upwards, multiplying parent frames
 * until a root or a node pinned to the screen. Destroy and KeepAcrossScenes are moves to other
 * parents held by Stage::instance, so the stage must exist by then.
 */
#include "engine/object.h"

#include "engine/screen.h"
#include "engine/stage.h"

namespace qv {
namespace {

// Children before grandchildren, so that the nearest of two namesakes wins.
Object* FindBelow(const Object& root, std::string_view name) {
  for (Object& child : root.children()) {
    if (child.name == name) return &child;
  }
  // One child's whole subtree is searched before the next child's, so among deeper namesakes the
  // earlier branch wins.
  for (Object& child : root.children()) {
    if (Object* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Object::Object(std::string_view objectName, bool active)
    : name(objectName), activeInHierarchy_(active) {}

// Children go before the object's own components, the last added first in each list, while the
// object's other fields are still intact.
Object::~Object() {
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

Object& Object::At(Vec2 place) {
  position = place;
  return *this;
}

Object& Object::Sized(Vec2 extent) {
  size = extent;
  return *this;
}

Object& Object::Scaled(float factor) {
  scale = {factor, factor};
  return *this;
}

Object& Object::Rotated(float degrees) {
  rotation = degrees;
  return *this;
}

Object& Object::Anchored(Vec2 anchor) {
  anchorMin = anchorMax = anchor;
  return *this;
}

Object& Object::Pivoted(Vec2 point) {
  pivot = point;
  return *this;
}

Object& Object::Stretched(float marginX, float marginY) {
  anchorMin = Anchor::BottomLeft;
  anchorMax = Anchor::TopRight;
  // The anchors already span the parent and size is added to that span, so a margin counts twice:
  // 40 in a parent 1080 wide leaves 1000. The margins come out even with a centred pivot and a
  // zero position.
  return Sized(-2 * marginX, -2 * marginY);
}

Object& Object::Tagged(std::string_view text) {
  tag = text;
  return *this;
}

Object& Object::Hidden() {
  SetActive(false);
  return *this;
}

// Needs a parent, so it must not be called on a root.
int Object::siblingIndex() const {
  const auto& siblings = parent_->children_;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  return static_cast<int>(self - siblings.begin());
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::AddChild(std::string_view childName) {
  // The flag is copied straight from the parent because a new child has no components to notify
  // yet. The constructor is private, which rules out make_unique.
  Object& added = *children_.emplace_back(new Object(childName, activeInHierarchy_));
  added.parent_ = this;
  return added;
}

// Needs a current parent, and `newParent` must not lie within this object. Ownership is moved out
// before the slot is erased, so the erase does not delete the object. parent_ changes before
// Propagate, which reads the new parent's flag.
void Object::SetParent(Object& newParent) {
  const auto slot = parent_->children_.begin() + siblingIndex();
  std::unique_ptr<Object> self = std::move(*slot);
  parent_->children_.erase(slot);
  newParent.children_.push_back(std::move(self));
  parent_ = &newParent;
  Propagate();
}

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  Object* found = FindBelow(*this, path.substr(0, slash));
  // Only the first match of each name is followed; if "Close" is not below that "Panel", no other
  // "Panel" is tried.
  return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : found;
}

void Object::Destroy() {
  // Its components say goodbye while they still have their surroundings.
  SetActive(false);
  // With activeSelf_ already off, the Propagate inside this call finds no change, so components
  // are not notified twice.
  SetParent(*Stage::instance->graveyard_);
}

// Each Destroy moves the last child into another list, which is what shortens this one and ends
// the loop.
void Object::DestroyChildren() {
  while (!children_.empty()) children_.back()->Destroy();
}

void Object::KeepAcrossScenes() { SetParent(Stage::instance->persistent()); }

void Object::SetActive(bool active) {
  activeSelf_ = active;
  Propagate();
}

void Object::Wake() {
  if (!activeInHierarchy_) return;
  std::vector<Component*> affected;
  // Propagate would return early here, as the flag is already true, so the components are gathered
  // directly.
  Mark(true, affected);
  Notify(affected, true);
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // On an inactive object nothing is queued; Mark collects the component when the object is next
  // activated.
  if (activeInHierarchy_) Stage::instance->unwoken_.emplace_back(*component);
  components_.push_back(std::move(component));
}

void Object::Propagate() {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Under an inactive parent only activeSelf_ changes, and the callbacks wait until the parent is
  // activated.
  if (active == activeInHierarchy_) return;
  // Every flag is settled before any callback runs, since callbacks may rearrange the tree.
  std::vector<Component*> affected;
  Mark(active, affected);
  Notify(affected, active);
}

void Object::Mark(bool active, std::vector<Component*>& affected) {
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) {
    // A child switched off by itself keeps its whole subtree inactive, whatever happens above it.
    if (child->activeSelf_) child->Mark(active, affected);
  }
}

void Object::Notify(const std::vector<Component*>& affected, bool active) {
  if (active) {
    // Every component is woken before any is refreshed, so a Refresh can count on its neighbours
    // being awake.
    for (Component* component : affected) component->Wake();
    for (Component* component : affected) component->Refresh();
  } else {
    for (Component* component : affected) component->StopAllRoutines();
    // Reversed, so that children are refreshed before their parents on the way out.
    for (Component* component : affected | std::views::reverse) component->Refresh();
  }
}

Rect Object::RectIn(const Rect& parentRect) const {
  const Vec2 extent = (anchorMax - anchorMin) * parentRect.size() + size;
  return {-pivot * extent, (1.0f - pivot) * extent};
}

Vec2 Object::AnchorIn(const Rect& parentRect) const {
  // Between split anchors the pivot picks the point: anchors 0 and 1 with pivot 0.25, in a parent
  // running from -200 to 200, give -100.
  return parentRect.min + parentRect.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Affine Object::ToParent(const Rect& parentRect) const {
  const Affine own = Affine::Of(AnchorIn(parentRect) + position, rotation, scale);
  // The pose is applied inside the object's own frame, so its offset follows the object's rotation
  // and scale.
  return pose == Pose{} ? own : own * Affine::Of(pose.offset, pose.rotation, pose.scale);
}

Affine Object::ParentToWorld() const {
  if (pinnedToScreen_) {
    // Goes from canvas to pixels and back through the camera, so ScreenRect, which applies
    // FromWorld again, lands on the canvas pixels wherever the camera is.
    return Screen::FromWorld().Inverse() * Screen::FromCanvas(pixelsPerCanvasUnit_);
  }
  return parent_ ? parent_->LocalToWorld() : Affine{};
}

Affine Object::LocalToWorld() const { return ParentToWorld() * ToParent(ParentRect()); }

void Object::SetWorldPosition(Vec2 point) {
  // Undoes the anchor and position part of ToParent. The pose is left out, so a pose offset still
  // shifts the result away from `point`.
  position = ParentToWorld().Inverse().Point(point) - AnchorIn(ParentRect());
}

Rect Object::ScreenRect() const { return (Screen::FromWorld() * LocalToWorld()).Bounds(rect()); }

}  // namespace qv
