/*
 * Plays the music and the effects through four sources, each with a mixer volume of its own. Awake
 * builds them and silences the master; the first Update after the profile is loaded applies the
 * player's switches and then opens it. The static methods reach the sources through instance, so
 * they need a controller that has been through Awake. The jukebox runs the music source, told of
 * scene changes and stepped by Update while the music is on.
 */
#include "shell/audio_controller.h"

#include "engine/time.h"
#include "model/game_variables.h"
#include "platform/log.h"
#include "platform/random.h"
#include "shell/loader_controller.h"

namespace qv {
namespace {

constexpr float kPanelSoundDelay = 0.1f;

void Switch(AudioSource* source, std::string_view volume, bool on) {
  source->object().SetActive(on);
  // Here 0 is the level of a channel that is on, not silence. Deactivating the object matters as
  // well: for the music it is what stops Update from stepping the jukebox.
  AudioMixer::instance->SetVolume(volume, on ? 0 : AudioMixer::kSilent);
}

}  // namespace

void AudioController::Awake() {
  // Each source is given the name of the volume that Switch later sets, so the two must stay
  // paired.
  bgMusicAudioSource_ = &object().AddChild("Music").Add<AudioSource>(kMusicVolume);
  effectsAudioSource_ = &object().AddChild("Effects").Add<AudioSource>(kEffectsVolume);
  overAudioSource_ = &object().AddChild("Over").Add<AudioSource>(kEffectsOverVolume);
  underAudioSource_ = &object().AddChild("Under").Add<AudioSource>(kEffectsUnderVolume);
  bgMusicAudioSource_->stream = true;
  // Built here and not with the controller, because it needs the music source to exist.
  jukebox_.emplace(*bgMusicAudioSource_);
  // Not a sound before the player's settings are known.
  AudioMixer::instance->SetVolume(AudioMixer::kMaster, AudioMixer::kSilent);
}

void AudioController::OnEnable() {
  // The handler uses jukebox_ unchecked, so Awake must have filled it before a scene change is
  // announced.
  Listen(LoaderController::BeforeSceneChanged,
         [this](std::string_view scene) { jukebox_->OnBeforeSceneChanged(scene); });
}

void AudioController::Start() { StartRoutine(LoadAssetBundle(kSongsBundle)); }

Routine AudioController::LoadAssetBundle(std::string assetBundleName) {
  co_await NextFrame{};
  if (assetBundleName == kSongsBundle) LoadSongs();
}

// Checks the clips and returns how many the mixer has. A missing one is logged and does not stop
// the rest, and songsLoaded_ is set even then.
int AudioController::LoadSongs() {
  int loaded = 0;
  const auto check = [&](const std::string& clip) {
    if (AudioMixer::instance->Has(clip)) return ++loaded;
    LogWarning("Missing sound: {}", clip);
    return loaded;
  };
  for (const char* clip : boardClips) check(clip);
  for (const char* clip : kBundleClips) check(clip);
  songsLoaded_ = true;
  return loaded;
}

void AudioController::Update() {
  const GameVariables& vars = *GameVariables::instance;
  if (!vars.dataLoaded) return;
  // The exchange returns the old flag, so this block runs once, on the first frame with a loaded
  // profile. The master opens last, so a channel that the player switched off is not heard in
  // between.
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
  // The three effect channels switch together, as the player has one setting for them all.
  Switch(instance->effectsAudioSource_, kEffectsVolume, effectsOn);
  Switch(instance->overAudioSource_, kEffectsOverVolume, effectsOn);
  Switch(instance->underAudioSource_, kEffectsUnderVolume, effectsOn);
}

void AudioController::ButtonTap() { instance->effectsAudioSource_->Play(Random::Pick(taps)); }
void AudioController::NoThrow() { instance->effectsAudioSource_->Play(noThrowEffect); }
void AudioController::ManualPickup() { instance->effectsAudioSource_->Play(manualPickup); }
void AudioController::PickupToken() { instance->effectsAudioSource_->Play(pickupToken); }
void AudioController::TokenPop() { instance->effectsAudioSource_->Play(tokenPop); }
void AudioController::PickupLife() { instance->effectsAudioSource_->Play(pickupLife); }
void AudioController::StarShow() { instance->effectsAudioSource_->Play(starShow); }

void AudioController::CompleteQuest() { instance->underAudioSource_->Play(completeQuest); }
void AudioController::WarpIn() { instance->underAudioSource_->Play(warpIn); }
void AudioController::WarpOut() { instance->underAudioSource_->Play(warpOut); }
void AudioController::Wind() { instance->underAudioSource_->Play(wind); }

void AudioController::PanelIn() {
  // The lambda captures nothing and looks instance up again when it fires, 0.1 seconds later.
  instance->After(kPanelSoundDelay, [] { instance->underAudioSource_->Play(panelIn); });
}

void AudioController::PanelOut() {
  instance->After(kPanelSoundDelay, [] { instance->underAudioSource_->Play(panelOut); });
}

void AudioController::RewardItem() { instance->overAudioSource_->Play(unlockItem); }
void AudioController::WinLevel() { instance->overAudioSource_->Play(winLevel); }
void AudioController::LoseLevel() { instance->overAudioSource_->Play(loseLevel); }
void AudioController::BossDefeat() { instance->overAudioSource_->Play(bossDefeat); }
void AudioController::DialogStart() { instance->overAudioSource_->Play(dialogStart); }
void AudioController::Tick() { instance->overAudioSource_->Play(tick); }
void AudioController::EggLands() { instance->overAudioSource_->Play(eggActive); }
void AudioController::Collect() { instance->overAudioSource_->Play(collect); }

void AudioController::PickupGlimo() {
  // This source also carries the win, loss, reward and tick sounds, so a pickup is silent while
  // one of them plays. Of several glimos picked up in quick succession, only the first is heard
  // until its sound ends.
  if (!instance->overAudioSource_->isPlaying()) instance->overAudioSource_->Play(pickupGlimo);
}

}  // namespace qv
