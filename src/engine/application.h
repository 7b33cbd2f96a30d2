// The life of the process as components see it: pause, focus and the way out.
#pragma once

#include "engine/event.h"
#include "platform/singleton.h"

namespace qv {

class Application : public Singleton<Application> {
 public:
  // True when the window is minimised, after which no frame runs until it is raised with false.
  static inline Event<bool> Paused;
  static inline Event<bool> FocusChanged;
  // The window's close button. It is answered as the back key is, with a question.
  static inline Event<> CloseRequested;
  // The system ends the game. It quits at the end of that frame whatever is done.
  static inline Event<> Terminated;
  // Raised while everything is still alive. Then the main scene is disabled, then the overlays,
  // then the objects kept across scenes, newest first, and last the preferences are committed.
  static inline Event<> Quitting;

  static void Quit() { instance->quitRequested_ = true; }
  static bool IsQuitRequested() { return instance->quitRequested_; }

 private:
  bool quitRequested_ = false;
};

}  // namespace qv
