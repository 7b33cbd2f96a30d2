// The sound card. This base class is the silent one, which plays nothing and never fails.
#pragma once

#include <memory>
#include <string_view>

#include "platform/bundle.h"

namespace qv {

// One playing sound. Never reused, so a voice that has ended can still be stopped.
enum class Voice : int { None = 0 };

struct Playback {
  float volume = 1;
  bool loop = false;
  bool stream = false;  // decoded as it plays; a new stream replaces the old one
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual Voice Play(const Bundle&, std::string_view /*path*/, Playback) { return Voice::None; }
  virtual void SetVolume(Voice, float /*volume*/) {}
  virtual void Stop(Voice) {}
  virtual void SetPaused(bool /*paused*/) {}
};

// The machine's sound card, or the silent device when it has none.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace qv
