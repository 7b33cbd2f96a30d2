#include "shell/audio_controller.h"

#include <fmt/core.h>

#include "engine/time.h"
#include "model/game_variables.h"
#include "platform/log.h"
#include "platform/random.h"
#include "shell/loader_controller.h"

namespace qv {
namespace {

constexpr const char* kTaps[] = {"tap0.wav", "tap1.wav", "tap2.wav"};
constexpr float kPanelSoundDelay = 0.1f;

void PlayOn(AudioSource* source, std::string_view file) {
  source->Play(fmt::format("assets/sounds/effects/ui/{}", file));
}

void Switch(AudioSource* source, std::string_view volume, bool on) {
  source->object().SetActive(on);
  AudioMixer::instance->SetVolume(volume, on ? 0 : AudioMixer::kSilent);
}

}  // namespace

void AudioController::Awake() {
  bgMusicAudioSource_ = &object().AddChild("Music").Add<AudioSource>(kMusicVolume);
  effectsAudioSource_ = &object().AddChild("Effects").Add<AudioSource>(kEffectsVolume);
  overAudioSource_ = &object().AddChild("Over").Add<AudioSource>(kEffectsOverVolume);
  underAudioSource_ = &object().AddChild("Under").Add<AudioSource>(kEffectsUnderVolume);
  bgMusicAudioSource_->stream = true;
  jukebox_.emplace(*bgMusicAudioSource_);
  // Not a sound before the player's settings are known.
  AudioMixer::instance->SetVolume(AudioMixer::kMaster, AudioMixer::kSilent);
}

void AudioController::OnEnable() {
  Listen(LoaderController::BeforeSceneChanged,
         [this](std::string_view scene) { jukebox_->OnBeforeSceneChanged(scene); });
}

void AudioController::Start() { StartRoutine(LoadAssetBundle(kSongsBundle)); }

Routine AudioController::LoadAssetBundle(std::string assetBundleName) {
  co_await NextFrame{};
  if (assetBundleName == kSongsBundle) LoadSongs();
}

int AudioController::LoadSongs() {
  int loaded = 0;
  const auto check = [&](const std::string& clip) {
    if (AudioMixer::instance->Has(clip)) return ++loaded;
    LogWarning("Missing sound: {}", clip);
    return loaded;
  };
  for (int song = 0; song < kBoardSongs; ++song) {
    check(fmt::format("assets/sounds/music/song{}.mp3", song));
  }
  for (const char* clip : kBundleClips) check(clip);
  songsLoaded_ = true;
  return loaded;
}

void AudioController::Update() {
  const GameVariables& vars = *GameVariables::instance;
  if (!vars.dataLoaded) return;
  if (!std::exchange(soundInitialized_, true)) {
    SetMusic(vars.musicOn);
    SetEffects(vars.effectsOn);
    AudioMixer::instance->SetVolume(AudioMixer::kMaster, 0);
  }
  // Songs play in real time, so their fades must too.
  if (bgMusicAudioSource_->object().activeSelf()) jukebox_->Step(Time::UnscaledDelta());
}

void AudioController::SetMusic(bool musicOn) {
  Switch(instance->bgMusicAudioSource_, kMusicVolume, musicOn);
}

void AudioController::SetEffects(bool effectsOn) {
  Switch(instance->effectsAudioSource_, kEffectsVolume, effectsOn);
  Switch(instance->overAudioSource_, kEffectsOverVolume, effectsOn);
  Switch(instance->underAudioSource_, kEffectsUnderVolume, effectsOn);
}

void AudioController::ButtonTap() { PlayOn(instance->effectsAudioSource_, Random::Pick(kTaps)); }
void AudioController::NoThrow() { PlayOn(instance->effectsAudioSource_, "nothrow.wav"); }
void AudioController::ManualPickup() { instance->effectsAudioSource_->Play(manualPickup); }
void AudioController::PickupToken() { PlayOn(instance->effectsAudioSource_, "pickuptoken.wav"); }
void AudioController::TokenPop() { instance->effectsAudioSource_->Play(tokenPop); }
void AudioController::PickupLife() { PlayOn(instance->effectsAudioSource_, "pickuplife.wav"); }
void AudioController::StarShow() { PlayOn(instance->effectsAudioSource_, "starshow.mp3"); }

void AudioController::CompleteQuest() { PlayOn(instance->underAudioSource_, "completequest.wav"); }
void AudioController::WarpIn() { PlayOn(instance->underAudioSource_, "warpin.wav"); }
void AudioController::WarpOut() { PlayOn(instance->underAudioSource_, "warpout.wav"); }
void AudioController::Wind() { PlayOn(instance->underAudioSource_, "wind.wav"); }

void AudioController::PanelIn() {
  instance->After(kPanelSoundDelay, [] { PlayOn(instance->underAudioSource_, "panelin.wav"); });
}

void AudioController::PanelOut() {
  instance->After(kPanelSoundDelay, [] { PlayOn(instance->underAudioSource_, "panelout.wav"); });
}

void AudioController::RewardItem() { PlayOn(instance->overAudioSource_, "chimes.wav"); }
void AudioController::WinLevel() { PlayOn(instance->overAudioSource_, "winsound.wav"); }
void AudioController::LoseLevel() { PlayOn(instance->overAudioSource_, "lose.wav"); }
void AudioController::BossDefeat() { PlayOn(instance->overAudioSource_, "bossdefeat.wav"); }
void AudioController::DialogStart() { PlayOn(instance->overAudioSource_, "dialogstart.wav"); }
void AudioController::Tick() { PlayOn(instance->overAudioSource_, "tick.wav"); }
void AudioController::EggLands() { PlayOn(instance->overAudioSource_, "eggactive.wav"); }
void AudioController::Collect() { PlayOn(instance->overAudioSource_, "collect.wav"); }

void AudioController::PickupGlimo() {
  if (!instance->overAudioSource_->isPlaying())
    PlayOn(instance->overAudioSource_, "pickupglimo.wav");
}

}  // namespace qv
