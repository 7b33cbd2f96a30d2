// A piece of behaviour on an Object. Its life runs:
//
//   Awake                once, the first time its object is active
//   OnEnable             each time it is both enabled and active
//   Start                once, before its first Update
//   Update, LateUpdate   every frame, in the order of enabling; routines run between the two
//   OnDisable            each time that ends, and always before it is destroyed
//
// When a tree turns active, all of it wakes and then all of it is enabled, parents first; it is
// disabled in the opposite order. A component added to an active object waits for the next step
// of the frame (or for Object::Wake), so its builder can finish setting it up. The constructor
// runs before there is an object().
#pragma once

#include <functional>
#include <vector>

#include "engine/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "platform/singleton.h"

namespace qv {

class Object;
class Painter;
struct Placement;

class Component : public Watchable {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool isRunning() const { return running_; }

  // Runs the routine up to its first wait. On an inactive object it does not run at all.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;
  // Two common routines, in game time.
  RoutineId After(float seconds, std::function<void()> call);
  RoutineId InvokeRepeating(float firstDelay, float period, std::function<void()> call);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults take the component off the frame's lists, so an idle one costs nothing.
  virtual void Update() { updates_ = false; }
  virtual void LateUpdate() { lateUpdates_ = false; }
  virtual void OnDisable() {}

  // Changes how this object and all below it are drawn and hit.
  virtual void Adjust(Placement&) const {}
  virtual void Draw(Painter&, const Placement&) {}

  // Subscribes until the component is next disabled; call it from OnEnable.
  template <class... Args>
  void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
    subscriptions_.push_back(event.Subscribe(std::move(handler)));
  }

 private:
  friend class Object;
  friend class Stage;
  friend class Painter;

  virtual bool IsDuplicate() const { return false; }
  void Wake();
  void Refresh();

  Object* object_ = nullptr;
  std::vector<Subscription> subscriptions_;
  int slot_ = -1;  // in the stage's list of running components
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
  bool hasRoutines_ = false;
};

// A component reached through T::instance. A second one destroys its own object instead of waking.
template <class T>
class SingletonComponent : public Component, public Singleton<T> {
 private:
  bool IsDuplicate() const final { return !this->isInstance(); }
};

}  // namespace qv
