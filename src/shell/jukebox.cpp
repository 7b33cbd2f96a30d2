#include "shell/jukebox.h"

#include <fmt/core.h>

#include "model/game_variables.h"
#include "model/interface_codes.h"
#include "platform/random.h"

namespace qv {
namespace {

constexpr char kTheme[] = "assets/sounds/music/theme.mp3";
constexpr float kFadeSecondsBetweenClips = 3;
constexpr float kSceneFadeSeconds = 0.5f;
constexpr float kGapSeconds = 2;
constexpr float kFadeHeadStart = 0.1f;

constexpr int kCommonSongs[] = {1, 8, 10, 6};
constexpr int kSongOfWorld[] = {6, 3, 5, 9, 2, 0, 4, 1};
constexpr int kPlanetSongs[] = {1, 2, 3, 4, 5, 6, 8, 9, 10};

std::string SongClip(int song) { return fmt::format("assets/sounds/music/song{}.mp3", song); }

std::span<const int> OwnSongs(int world) {
  if (world < std::ssize(kSongOfWorld)) return {&kSongOfWorld[world], 1};
  return kPlanetSongs;
}

void AppendNew(std::vector<int>& playlist, std::span<const int> songs) {
  for (const int song : songs) {
    const bool listed = std::ranges::find(playlist, song) != playlist.end();
    if (!listed && AudioMixer::instance->Has(SongClip(song))) playlist.push_back(song);
  }
}

}  // namespace

void Jukebox::OnBeforeSceneChanged(std::string_view sceneTo) {
  const bool wasOnBoard = std::exchange(onBoard_, sceneTo == SceneName::Board);
  const int world = GameVariables::instance->selectedWorld;
  if (onBoard_ == wasOnBoard && (!onBoard_ || world == currentWorld_)) return;

  currentWorld_ = world;
  currentSongs_.clear();
  playWorldSong_ = true;
  // A clip that has not begun belongs to the scene being left.
  Enter(source_.isPlaying() ? State::FadingOut : State::Idle, kSceneFadeSeconds);
}

void Jukebox::Step(float seconds) {
  if (state_ != State::Waiting && !source_.isPlaying()) ChooseClip();
  elapsed_ += seconds;
  clipLeft_ -= seconds;
  const bool over = elapsed_ >= duration_;
  const float faded = duration_ > 0 ? Clamp01(elapsed_ / duration_ + kFadeHeadStart) : 1;

  switch (state_) {
    case State::Waiting:
      if (!over) break;
      source_.volume = kFadeHeadStart;
      source_.Play();
      clipLeft_ = AudioMixer::instance->Length(source_.clip);
      Enter(State::FadingIn, kFadeSecondsBetweenClips);
      break;
    case State::FadingIn:
      source_.volume = faded;
      if (over) Enter(State::Playing);
      break;
    case State::Playing:
      if (clipLeft_ < kFadeSecondsBetweenClips) Enter(State::FadingOut, kFadeSecondsBetweenClips);
      break;
    case State::FadingOut:
      source_.volume = std::min(source_.volume, 1 - faded);
      if (over) source_.Stop();
      break;
    case State::Idle:
      break;
  }
}

void Jukebox::ChooseClip() {
  if (onBoard_ && currentSongs_.empty()) {
    AppendNew(currentSongs_, OwnSongs(currentWorld_));
    AppendNew(currentSongs_, kCommonSongs);
  }
  if (!onBoard_ || currentSongs_.empty()) {
    source_.clip = kTheme;
    return Enter(State::Waiting);
  }
  const bool first = std::exchange(playWorldSong_, false);
  const std::size_t choices =
      first ? std::min(OwnSongs(currentWorld_).size(), currentSongs_.size()) : currentSongs_.size();
  const auto song = currentSongs_.begin() + Random::Range(0, static_cast<int>(choices));
  source_.clip = SongClip(*song);
  currentSongs_.erase(song);
  Enter(State::Waiting, first ? 0 : kGapSeconds);
}

void Jukebox::Enter(State state, float seconds) {
  state_ = state;
  elapsed_ = 0;
  duration_ = seconds;
}

}  // namespace qv
