/*
 * Runs a component's life and passes its routines to the stage. Wake comes first and calls Awake
 * once; until then Refresh leaves the component stopped. Refresh compares what should be running
 * with what is, and on a change enlists or delists the component and calls OnEnable or OnDisable.
 * After and InvokeRepeating wrap a plain call in a small routine, so they follow the rules of
 * StartRoutine.
 */
#include "engine/component.h"

#include "engine/object.h"
#include "engine/stage.h"

namespace qv {
namespace {

Routine CallLater(float seconds, std::function<void()> call) {
  co_await Seconds{seconds};
  call();
}

Routine CallRepeatedly(float firstDelay, float period, std::function<void()> call) {
  // The first wait differs from the rest: with 2 and 0.5 it waits 2 seconds, calls, then waits 0.5
  // before each later call.
  for (float wait = firstDelay;; wait = period) {
    co_await Seconds{wait};
    call();
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!object_->activeInHierarchy()) return RoutineId::None;
  hasRoutines_ = true;
  return Stage::instance->routines_.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Stage::instance->routines_.Cancel(id); }

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) Stage::instance->routines_.CancelAll(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const {
  return Stage::instance->routines_.IsRunning(id);
}

RoutineId Component::After(float seconds, std::function<void()> call) {
  return StartRoutine(CallLater(seconds, std::move(call)));
}

RoutineId Component::InvokeRepeating(float firstDelay, float period, std::function<void()> call) {
  return StartRoutine(CallRepeatedly(firstDelay, period, std::move(call)));
}

void Component::Wake() {
  if (awake_ || !object_->activeInHierarchy()) return;
  // Comes before awake_ is set, so a duplicate gets neither Awake nor, through Refresh, OnEnable.
  if (IsDuplicate()) return object_->Destroy();
  awake_ = true;
  Awake();
}

void Component::Refresh() {
  const bool shouldRun = awake_ && enabled_ && object_->activeInHierarchy();
  if (shouldRun == running_) return;
  // Set before the callbacks, so that a SetEnabled made inside OnEnable or OnDisable compares
  // against the new state.
  running_ = shouldRun;
  if (running_) {
    Stage::instance->Enlist(*this);
    OnEnable();
  } else {
    Stage::instance->Delist(*this);
    // Dropped ahead of OnDisable, so events raised from there no longer reach this component's
    // Listen handlers.
    subscriptions_.clear();
    OnDisable();
  }
}

}  // namespace qv
