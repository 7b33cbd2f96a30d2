/*
 * Plays bundled sounds through the audio device, at gains worked out from named volumes. A source
 * counts down its clip's listed length by unscaled frame time instead of asking the device whether
 * the voice still sounds. Each frame it also compares its gain with the one last sent, so that a
 * change in the mixer reaches a sound already playing.
 */
#include "engine/audio.h"

#include "engine/time.h"
#include "platform/document.h"
#include "platform/log.h"

namespace qv {

AudioMixer::AudioMixer(AudioDevice& device, const std::string& bundleFile)
    : device_(device),
      bundle_(bundleFile),
      lengths_(bundle_.Decode("lengths.json", [](const std::string& text) {
        // This table also decides which clips exist, since Has looks here and not in the bundle.
        Numbers lengths;
        const Document::Json document = Document::Parse(text);
        for (const auto& [clip, seconds] : document.items()) {
          const float length = Document::As<float>(seconds);
          Document::Expect(length >= 0, "a sound lasts less than no time");
          lengths.emplace(clip, length);
        }
        return lengths;
      })) {}

void AudioMixer::SetVolume(std::string_view name, float decibels) {
  volumes_[std::string(name)] = decibels;
}

float AudioMixer::Volume(std::string_view name) const {
  const auto volume = volumes_.find(name);
  return volume == volumes_.end() ? 0 : volume->second;
}

float AudioMixer::Length(std::string_view clip) const {
  const auto length = lengths_.find(clip);
  return length == lengths_.end() ? 0 : length->second;
}

void AudioSource::Play() {
  if (!object().activeInHierarchy()) return;
  // The old voice ends even when the new clip turns out to be missing.
  Stop();
  AudioMixer& mixer = *AudioMixer::instance;
  if (!mixer.Has(clip)) return LogError("Missing sound: {}", clip);
  sentGain_ = Gain();
  voice_ = mixer.device_.Play(mixer.bundle_, clip, {sentGain_, loop, stream});
  remaining_ = mixer.Length(clip);
  playing_ = true;
  mixer.Played.Raise(*this);
}

void AudioSource::Play(std::string_view newClip) {
  clip = newClip;
  Play();
}

void AudioSource::Stop() {
  // The handle is cleared as it is passed on, so a second Stop does not reach the device.
  if (voice_ != Voice::None) AudioMixer::instance->device_.Stop(std::exchange(voice_, Voice::None));
  playing_ = false;
}

float AudioSource::Gain() const {
  const AudioMixer& mixer = *AudioMixer::instance;
  const float decibels = mixer.Volume(AudioMixer::kMaster) + mixer.Volume(mixerVolume_);
  // Decibels add up: -6 and -14 make -20, a tenth of the source's volume. A sum of -80 or less is
  // full silence.
  return decibels <= AudioMixer::kSilent ? 0 : volume * std::pow(10.0f, decibels / 20);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
  if (!playing_) return;
  remaining_ -= Time::UnscaledDelta();
  playing_ = loop || remaining_ > 0;
  if (const float gain = Gain(); gain != sentGain_) {
    sentGain_ = gain;
    AudioMixer::instance->device_.SetVolume(voice_, gain);
  }
}

}  // namespace qv
