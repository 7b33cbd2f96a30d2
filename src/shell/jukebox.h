// Chooses the music and fades it: the theme off the board, and on it the world's own song and then
// the rest of its playlist, shuffled.
#pragma once

#include <span>
#include <vector>

#include "engine/audio.h"

namespace qv {

class Jukebox {
 public:
  explicit Jukebox(AudioSource& source) : source_(source) {}

  void OnBeforeSceneChanged(std::string_view sceneTo);
  // One frame, while the music is switched on.
  void Step(float seconds);

 private:
  enum class State { Idle, Waiting, FadingIn, Playing, FadingOut };

  void ChooseClip();
  void Enter(State state, float seconds = 0);

  AudioSource& source_;
  State state_ = State::Idle;
  float elapsed_ = 0;   // in this state
  float duration_ = 0;  // of this state
  float clipLeft_ = 0;

  bool onBoard_ = false;
  int currentWorld_ = 0;
  bool playWorldSong_ = false;
  std::vector<int> currentSongs_;  // not yet played in this cycle, the world's own first
};

}  // namespace qv
