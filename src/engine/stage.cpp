/*
 * Swaps scenes in and drives their components through each frame. BeginFrame builds what was asked
 * for; FinishFrame then runs updates, routines and late updates, with WakeAndStart between them so
 * that new components catch up before the next step. The steps share the running list, where a
 * component that leaves only blanks its slot. Collect closes those gaps once no loop is walking
 * the list.
 */
#include "engine/stage.h"

#include "platform/log.h"

namespace qv {

Stage::Stage()
    : persistent_(NewRoot("Persistent", true)),
      main_(NewRoot("", true)),
      graveyard_(NewRoot("Graveyard", false)) {}

Stage::~Stage() {
  // The persistent objects go last, so they are still active while the scenes shut down.
  main_->SetActive(false);
  for (const auto& overlay : overlays_ | std::views::reverse) overlay->SetActive(false);
  persistent_->SetActive(false);
  Collect();
}

std::unique_ptr<Object> Stage::NewRoot(std::string_view name, bool active) {
  return std::unique_ptr<Object>(new Object(name, active));
}

void Stage::Define(std::string_view scene, Builder builder) {
  builders_[std::string(scene)] = std::move(builder);
}

void Stage::Load(std::string_view scene) {
  // The last request wins: another load before the next frame replaces both the name and the hold.
  nextScene_ = scene;
  heldBack_ = false;
}

void Stage::LoadHeldBack(std::string_view scene) {
  nextScene_ = scene;
  heldBack_ = true;
}

void Stage::LoadAdditive(std::string_view scene) { nextOverlays_.emplace_back(scene); }

bool Stage::IsLoaded(std::string_view scene) const {
  return main_->name == scene || std::ranges::any_of(overlays_, [&](const auto& overlay) {
           return overlay->name == scene;
         });
}

std::vector<Object*> Stage::Roots() const {
  std::vector<Object*> roots{main_.get()};
  for (const auto& overlay : overlays_) roots.push_back(overlay.get());
  roots.push_back(persistent_.get());
  return roots;
}

Object* Stage::Find(std::string_view path) const {
  for (const Object* root : Roots()) {
    if (Object* found = root->Find(path)) return found;
  }
  return nullptr;
}

void Stage::BeginFrame() {
  WakeAndStart();
  if (nextScene_ && !heldBack_) {
    // The request is emptied before anything is built, so a Load made by the builder survives for
    // the next frame.
    const std::string scene = *std::exchange(nextScene_, std::nullopt);
    main_->SetActive(false);
    Collect();
    main_ = NewRoot(scene, false);
    Build(*main_);
  }
  for (const std::string& scene : std::exchange(nextOverlays_, {})) {
    // The overlay is listed before it is built, so a name queued twice is built once.
    if (!IsLoaded(scene)) Build(*overlays_.emplace_back(NewRoot(scene, false)));
  }
  WakeAndStart();
}

void Stage::FinishFrame() {
  WakeAndStart();
  // Goes by index because an Update may add to the list and move its storage. Newcomers lie beyond
  // started_ and wait for their Start.
  for (std::size_t i = 0; i < started_; ++i) {
    if (running_[i] && running_[i]->updates_) running_[i]->Update();
  }
  routines_.Step();
  WakeAndStart();
  for (std::size_t i = 0; i < started_; ++i) {
    if (running_[i] && running_[i]->lateUpdates_) running_[i]->LateUpdate();
  }
  WakeAndStart();
  Collect();
}

void Stage::Build(Object& root) {
  const auto builder = builders_.find(root.name);
  // An unknown scene is logged and still becomes an active, empty root.
  if (builder == builders_.end()) {
    LogError("Missing scene: {}", root.name);
  } else {
    builder->second(root);
  }
  root.SetActive(true);
}

void Stage::Enlist(Component& component) {
  component.slot_ = static_cast<int>(running_.size());
  running_.push_back(&component);
}

void Stage::Delist(Component& component) {
  // A slot of -1 means the component is not in the list, as Collect leaves idle ones.
  if (component.slot_ >= 0) running_[std::exchange(component.slot_, -1)] = nullptr;
}

void Stage::WakeAndStart() {
  while (!unwoken_.empty() || started_ < running_.size()) {
    // Waking comes before any further Start, so components created in a Start are awake before the
    // next one runs. The flag keeps a component that is listed again from starting twice.
    if (unwoken_.empty()) {
      Component* component = running_[started_++];
      if (component && !std::exchange(component->started_, true)) component->Start();
      continue;
    }
    std::vector<Component*> batch;
    for (const auto& component : std::exchange(unwoken_, {})) {
      if (component) batch.push_back(component.get());
    }
    Object::Notify(batch, true);
  }
}

// Frees the frame's dead, and closes the gaps that they and the idle leave in the running list.
void Stage::Collect() {
  routines_.Sweep();
  graveyard_->children_.clear();

  // With four started entries, busy, gap, idle, busy, the last moves to slot 1, the idle one gets
  // -1, and both counts end at 2. An idle component dropped before its Start would miss it, so
  // WakeAndStart has to run earlier in the frame.
  std::size_t kept = 0;
  std::size_t keptStarted = 0;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    Component* component = running_[i];
    if (!component) continue;
    const bool busy = component->updates_ || component->lateUpdates_;
    component->slot_ = busy ? static_cast<int>(kept) : -1;
    if (busy) running_[kept++] = component;
    if (i < started_) keptStarted = kept;
  }
  running_.resize(kept);
  started_ = keptStarted;
}

}  // namespace qv
