// How the game speaks to whichever tutorial is running: named events, and a way to clear the screen
// of its last dialogue. With no tutorial running, both go unheard.
#pragma once

#include <string_view>

#include "engine/event.h"

namespace qv::EventManager {

inline Event<std::string_view> EventListeners;
inline Event<> LastDialogueDismissed;

inline void TriggerEvent(std::string_view name) { EventListeners.Raise(name); }
inline void HideLastDialogue() { LastDialogueDismissed.Raise(); }

}  // namespace qv::EventManager
