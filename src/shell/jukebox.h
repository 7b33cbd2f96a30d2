// Chooses the music and fades it: the theme off the board, and on it the world's own song and then
// the rest of its playlist, shuffled.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace qv {

class Jukebox {
 public:
  static constexpr float fadeSecondsBetweenClips = 3;

  explicit Jukebox(AudioSource& source) : source_(source) {}

  void OnBeforeSceneChanged(std::string_view sceneTo);
  // One frame, while the music is switched on.
  void Step(float seconds);

  // The songs of the board of world currentWorld - 1; entry 0 follows every world's own.
  static std::span<const int> songsPerWorld(int currentWorld);

  const std::string& currentScene() const { return currentScene_; }
  int currentWorld() const { return currentWorld_; }
  bool playWorldSong() const { return playWorldSong_; }
  const std::vector<int>& currentSongs() const { return currentSongs_; }
  bool bgMusicWait() const { return state_ == State::Waiting; }
  bool bgMusicFadeIn() const { return state_ == State::FadingIn; }
  bool bgMusicFadeOut() const { return state_ == State::FadingOut; }
  float waitTime() const { return waitTime_; }
  float fadeSeconds() const { return fadeSeconds_; }

 private:
  enum class State { Idle, Waiting, FadingIn, Playing, FadingOut };

  bool onBoard() const;
  void ChooseClip();
  void Wait(float waitTime);
  void Fade(State state, float fadeSeconds);
  void Enter(State state);

  AudioSource& source_;
  State state_ = State::Idle;
  float count_ = 0;  // seconds in this state
  float waitTime_ = 0;
  float fadeSeconds_ = 0;
  float clipLength_ = 0;
  float clipTimer_ = 0;

  std::string currentScene_;
  int currentWorld_ = 0;
  bool playWorldSong_ = false;
  std::vector<int> currentSongs_;  // not yet played in this cycle, the world's own first
};

}  // namespace qv
