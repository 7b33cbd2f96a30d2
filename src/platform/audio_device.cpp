/*
 * Plays sound through SDL_mixer on two paths: a streamed song, one at a time, and effects, which
 * are decoded on first use, kept, and played on a fixed set of channels. A sound that starts gets
 * the next number as its Voice, and later calls look that number up in the song slot and the
 * channel table, so a number no longer found there is ignored. When the card cannot be opened, the
 * silent base class is handed out instead.
 */
#include "platform/audio_device.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/limiter.h"
#include "platform/log.h"
#include "platform/sdl.h"

namespace qv {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Copies nothing, so the bytes must stay alive and unmoved for as long as SDL reads from them.
// Empty bytes give a null reader, and the load then fails.
SDL_RWops* Reader(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void WarnUnplayable(std::string_view path) {
  LogWarning("The sound {} is missing or cannot be played.", path);
}

// Called on SDL's audio thread, which alone touches the limiter.
void Limit(void* limiter, Uint8* mix, int bytes) {
  static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

class Mixer final : public AudioDevice {
 public:
  // Mixed in floats, which may add up past full scale and still reach the limiter whole.
  Mixer()
      : open_(audio_.running() &&
              Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kStereo, kBufferSamples) == 0) {
    if (!open_) return;
    Mix_AllocateChannels(kChannels);
    // Hooked up only here, when limiter_ is already constructed: the device itself opened earlier,
    // in the initializer list.
    Mix_SetPostMix(Limit, &limiter_);
  }

  ~Mixer() override {
    // The song and the chunks are freed while the mixer is still open, and the limiter is unhooked
    // before it is destroyed. Being the first member, audio_ shuts down last.
    song_.reset();
    chunks_.clear();
    Mix_SetPostMix(nullptr, nullptr);
    if (open_) Mix_CloseAudio();
    Mix_Quit();
  }

  bool open() const { return open_; }

  Voice Play(const Bundle& bundle, std::string_view path, Playback playback) override {
    const Voice voice =
        playback.stream ? PlaySong(bundle, path, playback) : PlayEffect(bundle, path, playback);
    // SDL_mixer starts a new sound unpaused, so the pause is laid on again.
    if (paused_) SetPaused(true);
    return voice;
  }

  void SetVolume(Voice voice, float volume) override {
    // Idle slots hold Voice::None too, and would match it below.
    if (voice == Voice::None) return;
    if (voice == songVoice_) Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
  }

  void Stop(Voice voice) override {
    if (voice == Voice::None) return;
    if (voice == songVoice_) StopSong();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

  void SetPaused(bool paused) override {
    paused_ = paused;
    paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  struct Channel {
    bool loops = false;
    Voice voice = Voice::None;

    // The least is the one that will be missed least: the oldest that does not loop.
    auto operator<=>(const Channel&) const = default;
  };

  Voice PlaySong(const Bundle& bundle, std::string_view path, Playback playback) {
    // The old song still reads from songBytes_, so it must be freed before they are replaced.
    StopSong();
    songBytes_ = bundle.Read(path).value_or("");
    song_.reset(Mix_LoadMUS_RW(Reader(songBytes_), SDL_TRUE));
    Mix_VolumeMusic(MixerVolume(playback.volume));
    // Here the number counts plays, so 1 is once; for Mix_PlayChannel it counts repeats, so 0 is
    // once.
    if (song_ && Mix_PlayMusic(song_.get(), playback.loop ? kForever : 1) == 0) {
      return songVoice_ = NextVoice();
    }
    WarnUnplayable(path);
    return Voice::None;
  }

  void StopSong() {
    song_.reset();
    songVoice_ = Voice::None;
  }

  Voice PlayEffect(const Bundle& bundle, std::string_view path, Playback playback) {
    Mix_Chunk* chunk = Chunk(bundle, path);
    if (!chunk) return Voice::None;

    int channel = Mix_GroupAvailable(kAllChannels);
    // With no channel free, one is taken over. False sorts before true, and then the lower voice
    // comes first: of a looping voice 3 and single voices 5 and 7, voice 5 gives way.
    if (channel < 0) channel = std::ranges::min_element(channels_) - channels_.begin();
    Mix_Volume(channel, MixerVolume(playback.volume));
    if (Mix_PlayChannel(channel, chunk, playback.loop ? kForever : 0) < 0) return Voice::None;
    channels_[channel] = {playback.loop, NextVoice()};
    return channels_[channel].voice;
  }

  Mix_Chunk* Chunk(const Bundle& bundle, std::string_view path) {
    const auto [entry, isNew] = chunks_.try_emplace(fmt::format("{}/{}", bundle.file(), path));
    // A failed load stays in the map as null, so a missing sound is warned of once.
    if (isNew) {
      entry->second.reset(Mix_LoadWAV_RW(Reader(bundle.Read(path).value_or("")), SDL_TRUE));
      if (!entry->second) WarnUnplayable(path);
    }
    return entry->second.get();
  }

  std::optional<int> ChannelOf(Voice voice) const {
    const auto channel = std::ranges::find(channels_, voice, &Channel::voice);
    if (channel == channels_.end()) return std::nullopt;
    return channel - channels_.begin();
  }

  Voice NextVoice() { return static_cast<Voice>(++voiceCount_); }

  Subsystem audio_{SDL_INIT_AUDIO};
  bool open_;
  Limiter limiter_;
  bool paused_ = false;
  int voiceCount_ = 0;
  std::array<Channel, kChannels> channels_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
  // The song is decoded from its own copy of the file, so its bundle may close while it plays.
  std::string songBytes_;
  Owned<Mix_Music, Mix_FreeMusic> song_;
  Voice songVoice_ = Voice::None;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  auto mixer = std::make_unique<Mixer>();
  if (mixer->open()) return mixer;
  LogWarning("There is no sound card, so the game will be silent ({}).", SDL_GetError());
  return std::make_unique<AudioDevice>();
}

}  // namespace qv
