// A checked reference to an object or a component: it turns null when its target is deleted.
#pragma once

#include <memory>

namespace qv {

// Base of whatever a Handle can point at. Its life is made with it, so that taking the first
// handle to it, as a clip does when it first plays, costs no allocation in the middle of a frame.
class Watchable {
 public:
  Watchable() = default;
  Watchable(const Watchable&) = delete;
  Watchable& operator=(const Watchable&) = delete;

  std::weak_ptr<void> life() const { return life_; }

 private:
  std::shared_ptr<void> life_ = std::make_shared<char>();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& target) : target_(&target), life_(target.life()) {}
  Handle(T* target) : target_(target), life_(target ? target->life() : std::weak_ptr<void>()) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> life_;
};

}  // namespace qv
