// A new player, for a Driver: reads every dialogue, and does only what the dialogues and the arrows
// ask. Works on the maps, in the shops and on the board.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"
#include "model/level.h"

namespace qv::LessonPlay {

// A dialogue waits for an answer.
bool IsAsking(const Driver& driver);
// What the newest dialogue or tip says; empty when there is none.
std::string Line(const Driver& driver);
// Waits for a dialogue, and presses its first or its second button. Returns what it said.
std::string Answer(Driver& driver, bool willing = true);

struct Followed {
  std::vector<std::string> lines;
  // The bombs that the arrows had the player throw.
  std::vector<Hint> throws;
};

// Answers one dialogue or taps where one arrow points. False when, after a pause, nothing is asked.
bool FollowOnce(Driver& driver, Followed& followed);
// Until nothing more is asked.
Followed Follow(Driver& driver);

// The moves of the solution that a lesson has not made already.
std::vector<Hint> MovesLeft(const Followed& followed);
// On a board that has just opened: takes its lesson, throws what is left of the solution, and reads
// on until the level's last dialog is raised.
Followed PlayLevel(Driver& driver);

// At a first start: gives the name, goes to play and follows the arrows as far as the first board,
// until it has opened. Returns what was said on the way.
Followed ToFirstBoard(Driver& driver, std::string_view name);

}  // namespace qv::LessonPlay
