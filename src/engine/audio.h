// Sound sources, and the mixer whose named volumes they pass through. A source keeps its own time
// by the frame clock, so the game behaves the same with a sound card and without.
#pragma once

#include <map>
#include <string>

#include "engine/object.h"
#include "platform/audio_device.h"

namespace qv {

class AudioSource;

class AudioMixer : public Singleton<AudioMixer> {
 public:
  // The volume that every source passes through.
  static constexpr std::string_view kMaster = "VolumeMaster";
  static constexpr float kSilent = -80;

  AudioMixer(AudioDevice& device, const std::string& bundleFile);

  Event<const AudioSource&> Played;

  // Decibels; 0 until it is set.
  void SetVolume(std::string_view name, float decibels);
  float Volume(std::string_view name) const;

  // Clips are named by their path in the bundle.
  bool Has(std::string_view clip) const { return lengths_.contains(clip); }
  float Length(std::string_view clip) const;

 private:
  friend class AudioSource;
  using Numbers = std::map<std::string, float, std::less<>>;

  AudioDevice& device_;
  Bundle bundle_;
  Numbers lengths_;
  Numbers volumes_;
};

// Plays one clip at a time, and only while its object is active.
class AudioSource : public Component {
 public:
  // `mixerVolume` names the volume it passes through besides the master.
  explicit AudioSource(std::string_view mixerVolume) : mixerVolume_(mixerVolume) {}

  std::string clip;
  float volume = 1;
  bool loop = false;
  bool stream = false;  // for music
  bool playOnEnable = false;

  void Play();
  void Play(std::string_view newClip);
  void Stop();
  bool isPlaying() const { return playing_; }
  // The volume after the mixer.
  float Gain() const;

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  std::string mixerVolume_;
  Voice voice_ = Voice::None;
  float remaining_ = 0;
  float sentGain_ = 0;
  bool playing_ = false;
};

}  // namespace qv
