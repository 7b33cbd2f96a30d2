// Ownership for SDL's objects and subsystems. Only this floor includes it.
#pragma once

#include <SDL.h>

#include <memory>

namespace qv {

// The function is part of the type, so the deleter stores nothing, and unique_ptr skips it for
// null.
template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedWindow = Owned<SDL_Window, SDL_DestroyWindow>;

class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  ~Subsystem() {
    // SDL counts successful starts per subsystem, so quitting after a failed one could end another
    // holder's.
    if (running_) SDL_QuitSubSystem(flag_);
    // Zero asks for all subsystems still up; SDL itself shuts down only when none is left.
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }

  bool running() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace qv
