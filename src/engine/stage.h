// The scenes that are loaded, and the steps of a frame that their components go through. There is
// one main scene at a time; overlays, and objects kept across scenes, stay until the game ends.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/placement.h"
#include "engine/screen.h"

namespace qv {

class Stage : public Singleton<Stage> {
 public:
  // Builds a scene under its root, which is activated afterwards.
  using Builder = std::function<void(Object& root)>;

  Stage();
  ~Stage();

  void Define(std::string_view scene, Builder builder);

  // Loads take effect at the start of the next frame, the main scene before overlays. The old main
  // scene is gone before the new one is built. An overlay that is already there is not added again.
  void Load(std::string_view scene);
  void LoadHeldBack(std::string_view scene);
  void AllowActivation() { heldBack_ = false; }
  void LoadAdditive(std::string_view scene);
  bool IsLoading() const { return nextScene_.has_value(); }

  bool IsLoaded(std::string_view scene) const;
  // The main scene's name, empty before the first load.
  const std::string& activeScene() const { return main_->name; }
  Object& mainScene() const { return *main_; }
  Object& persistent() const { return *persistent_; }
  // The main scene, the overlays and what is kept across scenes.
  std::vector<Object*> Roots() const;
  // Object::Find over all of them.
  Object* Find(std::string_view path) const;

  // Calls visit(component, placement) for each running component, in the order of the tree.
  template <class Visit>
  void Walk(Visit&& visit) const {
    const Placement top{.toScreen = Screen::FromWorld(), .clip = {{0, 0}, Screen::Size()}};
    Walk(*main_, top, visit);
    for (const auto& overlay : overlays_) Walk(*overlay, top, visit);
    Walk(*persistent_, top, visit);
  }

  // The two halves of a frame; input is dispatched between them.
  void BeginFrame();
  void FinishFrame();

 private:
  friend class Component;
  friend class Object;

  template <class Visit>
  static void Walk(const Object& object, const Placement& parent, Visit& visit) {
    if (!object.activeInHierarchy_) return;
    Placement here = parent;
    if (object.pinnedToScreen_) here.toScreen = Screen::FromCanvas(object.pixelsPerCanvasUnit_);
    here.toScreen = here.toScreen * object.ToParent(parent.rect);
    here.rect = object.RectIn(parent.rect);
    here.alpha *= object.alpha * object.pose.alpha;
    for (const auto& component : object.components_) {
      if (component->running_) component->Adjust(here);
    }
    for (const auto& component : object.components_) {
      if (component->running_) visit(*component, here);
    }
    for (const auto& child : object.children_) Walk(*child, here, visit);
  }

  static std::unique_ptr<Object> NewRoot(std::string_view name, bool active);
  void Build(Object& root);
  void Enlist(Component& component);
  void Delist(Component& component);
  void WakeAndStart();
  void Collect();

  std::map<std::string, Builder, std::less<>> builders_;
  std::optional<std::string> nextScene_;
  bool heldBack_ = false;
  std::vector<std::string> nextOverlays_;

  Scheduler routines_;
  std::vector<Handle<Component>> unwoken_;
  std::vector<Component*> running_;  // with gaps until the end of the frame
  std::size_t started_ = 0;          // how many of them have had their Start

  std::unique_ptr<Object> persistent_;
  std::vector<std::unique_ptr<Object>> overlays_;
  std::unique_ptr<Object> main_;
  std::unique_ptr<Object> graveyard_;
};

}  // namespace qv
