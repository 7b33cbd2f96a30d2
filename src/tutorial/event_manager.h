// How the game speaks to whichever tutorial is running: named events, and a way to clear the screen
// of its last dialogue. Until a tutorial has started, both go unheard.
#pragma once

#include <functional>
#include <string_view>

#include "engine/event.h"
#include "platform/log.h"

namespace qv::EventManager {

// A listener of the bus: it hears the name of every event raised.
using EventCall = std::function<void(std::string_view)>;

inline Event<std::string_view> EventListeners;
inline Event<> LastDialogueDismissed;

namespace detail {
// Zero until the first tutorial starts the bus; each start after that drops the listeners before.
inline int generation = 0;
}  // namespace detail

inline bool IsInitialized() { return detail::generation != 0; }

// A fresh, empty list of listeners; the listeners of an earlier graph are heard no more.
inline void Initialize() { ++detail::generation; }

// The listener hears the bus while the subscription lives, or until the next Initialize.
[[nodiscard]] inline Subscription AddListener(EventCall call) {
  if (!IsInitialized()) {
    LogError("EventManager was not initialized");
    return {};
  }
  return EventListeners.Subscribe(
      [started = detail::generation, call = std::move(call)](std::string_view name) {
        if (detail::generation == started) call(name);
      });
}

inline void RemoveListener(Subscription& listener) { listener = {}; }

inline void TriggerEvent(std::string_view name) {
  if (IsInitialized()) EventListeners.Raise(name);
}
inline void HideLastDialogue() { LastDialogueDismissed.Raise(); }

}  // namespace qv::EventManager

// The events that the game's own screens raise. Some are made from numbers: "Tutorial_" + world +
// "_" + level, "EventAfterBossW01L21", "EventGiveGlimos01", "EventUnlockHat01", and the
// ShopItemCode of a style item. A scene's graph may raise names of its own.
namespace qv::TutorialEventName {

inline constexpr char EventBombTapped[] = "EventBombTapped";
inline constexpr char PrePickupBomb[] = "PrePickupBomb";
inline constexpr char PickupBomb[] = "PickupBomb";
inline constexpr char L7S0[] = "L7S0";
inline constexpr char L7S2[] = "L7S2";
inline constexpr char L7S3[] = "L7S3";
inline constexpr char EventResetHints[] = "EventResetHints";
inline constexpr char EventEnd[] = "EventEnd";
inline constexpr char EventRateGame[] = "EventRateGame";
inline constexpr char LevelLessonFinished[] = "LevelLessonFinished";
inline constexpr char WorldWelcome[] = "WorldWelcome";
inline constexpr char WorldFinished[] = "WorldFinished";
inline constexpr char GameComplete[] = "GameComplete";
inline constexpr char SeeAd[] = "SeeAd";

}  // namespace qv::TutorialEventName
