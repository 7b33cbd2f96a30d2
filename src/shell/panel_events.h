// What the dialog manager tells the rest of the game. PanelsController inherits these, so that a
// listener needs none of the dialogs' headers.
#pragma once

#include "engine/event.h"

namespace qv {

using PanelEvent = Event<>;

struct PanelEvents {
  // A dialog, the calendar or the pause has come in, or starts to go.
  static inline PanelEvent PanelIn;
  static inline PanelEvent PanelOut;
  static inline PanelEvent PanelXPressed;
  // Once a run, when the start-up panel goes.
  static inline PanelEvent DataLoaded;
  // The theme has changed.
  static inline PanelEvent RefreshColors;
  static inline PanelEvent ResetTimerFromPanel;
};

}  // namespace qv
