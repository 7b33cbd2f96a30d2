/*
 * Runs coroutines a step at a time. Awaiting a duration records the frame and due time in the
 * promise, and Scheduler resumes the routine once both have passed. A null owner marks an entry as
 * finished or cancelled; only Sweep erases entries, so indices stay valid while routines run.
 */
#include "engine/routine.h"

#include <algorithm>

#include "engine/time.h"

namespace qv {
namespace {

// Frame times are rounded, and a wait of 30 frames must not take 31 for that.
constexpr double kTolerance = 1e-5;

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
  waitingSinceFrame = Time::Frame();
  dueTime = Time::Now() + wait.value;
  unscaled = false;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
  waitingSinceFrame = Time::Frame();
  dueTime = Time::UnscaledNow() + wait.value;
  unscaled = true;
  return {};
}

bool Routine::Resume() {
  // The routine may start others, which moves this object but not its frame.
  const Frame frame = frame_;
  promise_type& promise = frame.promise();
  if (promise.callee.frame_) {
    // An unfinished callee holds its caller back; once it is done, the caller goes on in the same
    // step.
    if (!promise.callee.Resume()) return false;
  } else {
    const double now = promise.unscaled ? Time::UnscaledNow() : Time::Now();
    // The frame check makes even a zero wait last until a later frame.
    if (promise.waitingSinceFrame == Time::Frame() || now + kTolerance < promise.dueTime)
      return false;
  }
  frame.resume();
  return frame.done();
}

RoutineId Scheduler::Start(const Component& owner, Routine routine) {
  const RoutineId id{++started_};
  entries_.push_back({id, &owner, std::move(routine)});
  Resume(entries_.size() - 1);
  return id;
}

void Scheduler::Cancel(RoutineId id) {
  const auto entry = std::ranges::find(entries_, id, &Entry::id);
  // The entry stays until Sweep, so a routine can cancel itself without its frame being destroyed
  // while it runs.
  if (entry != entries_.end()) entry->owner = nullptr;
}

void Scheduler::CancelAll(const Component& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == &owner) entry.owner = nullptr;
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  const auto entry = std::ranges::find(entries_, id, &Entry::id);
  return entry != entries_.end() && entry->owner;
}

void Scheduler::Step() {
  // The count is taken first because Start already resumes new routines, which would otherwise get
  // a second turn. Indexing survives the vector growing.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    if (entries_[i].owner) Resume(i);
  }
}

void Scheduler::Sweep() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
}

void Scheduler::Resume(std::size_t index) {
  // The entry is looked up again after the call, as a routine that starts others may have moved
  // the entries.
  if (entries_[index].routine.Resume()) entries_[index].owner = nullptr;
}

}  // namespace qv
