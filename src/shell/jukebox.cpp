/*
 * Runs the music as a state machine on one audio source. A step that finds the source silent and
 * no wait pending chooses a clip, which then waits, fades in, plays, fades out and stops, so the
 * next step chooses again. Scene changes cut into this by starting a short fade-out or dropping a
 * waiting clip. currentSongs_ is used up song by song and refilled when empty.
 */
#include "shell/jukebox.h"

#include "model/game_variables.h"
#include "model/interface_codes.h"
#include "platform/random.h"
#include "shell/audio_controller.h"

namespace qv {
namespace {

constexpr float kSceneFadeSeconds = 0.5f;
constexpr float kGapSeconds = 2;
constexpr float kFadeHeadStart = 0.1f;

constexpr int kCommonSongs[] = {1, 8, 10, 6};
constexpr int kSongOfWorld[] = {6, 3, 5, 9, 2, 0, 4, 1};
constexpr int kPlanetSongs[] = {1, 2, 3, 4, 5, 6, 8, 9, 10};

constexpr std::span<const int> SongOf(int world) { return {&kSongOfWorld[world], 1}; }
// Entry 0 is the common list, entries 1 to 8 hold one song each for worlds 0 to 7, and 9 to 11
// serve the planets. World 0 is entry 1, which is song 6.
constexpr std::span<const int> kSongsPerWorld[] = {
    kCommonSongs, SongOf(0), SongOf(1), SongOf(2),    SongOf(3),    SongOf(4),
    SongOf(5),    SongOf(6), SongOf(7), kPlanetSongs, kPlanetSongs, kPlanetSongs};

// Skips songs already listed and those whose clip the mixer lacks. For world 0 the list starts
// with 6, and the common songs 1, 8, 10, 6 make it 6, 1, 8, 10.
void AppendNew(std::vector<int>& playlist, std::span<const int> songs) {
  for (const int song : songs) {
    const bool listed = std::ranges::find(playlist, song) != playlist.end();
    if (!listed && AudioMixer::instance->Has(AudioController::boardClips[song])) {
      playlist.push_back(song);
    }
  }
}

}  // namespace

std::span<const int> Jukebox::songsPerWorld(int currentWorld) {
  if (currentWorld < 0 || currentWorld >= std::ssize(kSongsPerWorld)) return {};
  return kSongsPerWorld[currentWorld];
}

bool Jukebox::onBoard() const { return currentScene_ == SceneName::Board; }

void Jukebox::OnBeforeSceneChanged(std::string_view sceneTo) {
  const bool wasOnBoard = onBoard();
  currentScene_ = sceneTo;
  const int world = GameVariables::instance->selectedWorld + 1;
  // The music carries on between two scenes off the board, and when a board follows another of the
  // same world.
  if (onBoard() == wasOnBoard && (!onBoard() || world == currentWorld_)) return;

  if (onBoard()) {
    currentWorld_ = world;
    currentSongs_.clear();
    playWorldSong_ = true;
  }
  // A clip that has not begun belongs to the scene being left.
  if (source_.isPlaying()) {
    Fade(State::FadingOut, kSceneFadeSeconds);
  } else {
    // Leaving Waiting makes the next step choose afresh; otherwise the old scene's clip would
    // still start.
    Enter(State::Idle);
  }
}

void Jukebox::Step(float seconds) {
  if (state_ != State::Waiting && !source_.isPlaying()) ChooseClip();
  count_ += seconds;
  if (source_.isPlaying()) clipTimer_ += seconds;
  const float length = state_ == State::Waiting ? waitTime_ : fadeSeconds_;
  const bool over = count_ >= length;
  // The head start makes a fade begin at 0.1 and finish early: over 3 seconds it reaches 0.6 at
  // 1.5 and 1 at 2.7.
  const float faded = length > 0 ? Clamp01(count_ / length + kFadeHeadStart) : 1;

  switch (state_) {
    case State::Waiting:
      if (!over) break;
      source_.volume = kFadeHeadStart;
      source_.Play();
      clipLength_ = AudioMixer::instance->Length(source_.clip);
      clipTimer_ = 0;
      Fade(State::FadingIn, fadeSecondsBetweenClips);
      break;
    case State::FadingIn:
      source_.volume = faded;
      if (over) Enter(State::Playing);
      break;
    case State::Playing:
      if (clipLength_ - clipTimer_ < fadeSecondsBetweenClips) {
        Fade(State::FadingOut, fadeSecondsBetweenClips);
      }
      break;
    case State::FadingOut:
      // The minimum keeps a fade-out that interrupts a fade-in from jumping up: from 0.3 the
      // volume holds until 1 - faded drops below it.
      source_.volume = std::min(source_.volume, 1 - faded);
      if (over) source_.Stop();
      break;
    case State::Idle:
      break;
  }
}

void Jukebox::ChooseClip() {
  if (onBoard() && currentSongs_.empty()) {
    AppendNew(currentSongs_, songsPerWorld(currentWorld_));
    AppendNew(currentSongs_, songsPerWorld(0));
  }
  if (!onBoard() || currentSongs_.empty()) {
    source_.clip = AudioController::gameTheme;
    return Wait(0);
  }
  const bool first = std::exchange(playWorldSong_, false);
  const std::size_t own = songsPerWorld(currentWorld_).size();
  // The first draw after entering is limited to the front of the list, where the world's own songs
  // were put.
  const std::size_t choices =
      first && own > 0 ? std::min(own, currentSongs_.size()) : currentSongs_.size();
  const int currentSongIndex = Random::Range(0, static_cast<int>(choices));
  source_.clip = AudioController::boardClips[currentSongs_[currentSongIndex]];
  // Removing the song prevents a repeat until the list has run out.
  currentSongs_.erase(currentSongs_.begin() + currentSongIndex);
  Wait(first ? 0 : kGapSeconds);
}

void Jukebox::Wait(float waitTime) {
  waitTime_ = waitTime;
  Enter(State::Waiting);
}

void Jukebox::Fade(State state, float fadeSeconds) {
  fadeSeconds_ = fadeSeconds;
  Enter(state);
}

void Jukebox::Enter(State state) {
  state_ = state;
  count_ = 0;
}

}  // namespace qv
