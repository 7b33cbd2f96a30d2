// What the dialog manager tells the rest of the game. PanelsController inherits these, so that a
// listener needs none of the dialogs' headers.
#pragma once

#include "engine/event.h"

namespace qv {

struct PanelEvents {
  // A dialog, the calendar or the pause has come in, or starts to go.
  static inline Event<> PanelIn;
  static inline Event<> PanelOut;
  static inline Event<> PanelXPressed;
  // Once a run, when the start-up panel goes.
  static inline Event<> DataLoaded;
  // The theme has changed.
  static inline Event<> RefreshColors;
  static inline Event<> ResetTimerFromPanel;
};

}  // namespace qv
