// Which piece of interface lies on which.
#pragma once

namespace qv::CanvasOrder {

inline constexpr int Scene = 0;  // a main scene's own, and the racks
inline constexpr int Flyers = 1;
inline constexpr int Tutorial = 5;
// What a held rack has to say rises over a lesson's tip, which stands right above the racks.
inline constexpr int RackBubble = 6;
inline constexpr int TopBar = 7;
// A dialogue that waits for an answer shades the top bar with the rest; a tip, which takes no
// taps, stays under it, so that the top bar's control it speaks of can be tapped.
inline constexpr int DialogueSheet = 9;
inline constexpr int Editor = 10;
inline constexpr int Dialog = 11;
inline constexpr int Calendar = 25;
// Its button stands beside a dialog or the calendar.
inline constexpr int RewardPanel = 26;
inline constexpr int TransitionBlocker = 30;
inline constexpr int StartUp = 40;
inline constexpr int ExitDialog = 50;
inline constexpr int Toasts = 60;
inline constexpr int Pause = 70;
inline constexpr int Fade = 100;

}  // namespace qv::CanvasOrder
