// Timed routines: coroutines that wait for Seconds, RealSeconds, the NextFrame or another routine.
// A component starts one with StartRoutine, and it is cancelled when the component's object is
// deactivated. A routine takes its arguments by value, and is never a lambda that captures.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>
#include <vector>

namespace qv {

class Component;

// A wait always lasts at least until the next frame.
struct Seconds {
  float value;
};
struct RealSeconds {  // runs on while the game is paused
  float value;
};
struct NextFrame {};

enum class RoutineId : std::int64_t { None = 0 };

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs on if its wait is over, and tells whether it has ended.
  bool Resume();

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

struct Routine::promise_type {
  // An awaited routine runs at once, and is stepped by its caller until it ends.
  struct Call {
    bool await_ready() { return caller.callee.Resume(); }
    void await_suspend(Frame) {}
    void await_resume() { caller.callee = Routine(nullptr); }

    promise_type& caller;
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  [[noreturn]] void unhandled_exception() { throw; }

  std::suspend_always await_transform(Seconds wait);
  std::suspend_always await_transform(RealSeconds wait);
  std::suspend_always await_transform(NextFrame) { return await_transform(RealSeconds{0}); }
  Call await_transform(Routine&& routine) {
    callee = std::move(routine);
    return {*this};
  }

  Routine callee{nullptr};
  std::int64_t waitingSinceFrame = -1;
  double dueTime = 0;
  bool unscaled = false;
};

// Holds the running routines, and steps them in the order they were started.
class Scheduler {
 public:
  RoutineId Start(const Component& owner, Routine routine);
  void Cancel(RoutineId id);
  void CancelAll(const Component& owner);
  bool IsRunning(RoutineId id) const;

  void Step();
  // Frees what has ended. Never called from inside a routine, which may have cancelled itself.
  void Sweep();

 private:
  struct Entry {
    RoutineId id;
    const Component* owner;  // null once ended or cancelled
    Routine routine;
  };

  void Resume(std::size_t index);

  std::vector<Entry> entries_;
  std::int64_t started_ = 0;
};

}  // namespace qv
