// All music and the interface's sounds, and the player's two switches for them. The board plays its
// own clips, named here, on sources that pass through kEffectsVolume.
#pragma once

#include <optional>

#include "engine/audio.h"
#include "shell/jukebox.h"

namespace qv {

class AudioController : public SingletonComponent<AudioController> {
 public:
  static constexpr char kMusicVolume[] = "VolumeMusic";
  static constexpr char kEffectsVolume[] = "VolumeEffects";
  static constexpr char kEffectsOverVolume[] = "VolumeEffectsOver";
  static constexpr char kEffectsUnderVolume[] = "VolumeEffectsUnder";

  static constexpr const char* explosionBombEffect[] = {
      "assets/sounds/effects/board/explosion0.wav", "assets/sounds/effects/board/explosion1.wav",
      "assets/sounds/effects/board/explosion2.wav"};
  static constexpr const char* throwEffect[] = {"assets/sounds/effects/board/throw0.wav",
                                                "assets/sounds/effects/board/throw1.wav",
                                                "assets/sounds/effects/board/throw2.wav"};
  static constexpr char fuseEffect[] = "assets/sounds/effects/board/fuse.wav";
  static constexpr char manualPickup[] = "assets/sounds/effects/board/manualpickup.wav";

  static void SetMusic(bool musicOn);
  static void SetEffects(bool effectsOn);

  static void ButtonTap();
  static void NoThrow();
  static void PickupGlimo();
  static void PickupLife();
  static void StarShow();
  static void CompleteQuest();
  static void PanelIn();
  static void PanelOut();
  static void WarpIn();
  static void WarpOut();
  static void Wind();
  static void RewardItem();
  static void WinLevel();
  static void LoseLevel();
  static void BossDefeat();
  static void DialogStart();
  static void Tick();
  static void EggLands();
  static void Collect();

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  AudioSource* bgMusicAudioSource_ = nullptr;
  // Three, so that a sound on one does not cut a sound on another.
  AudioSource* effectsAudioSource_ = nullptr;
  AudioSource* overAudioSource_ = nullptr;
  AudioSource* underAudioSource_ = nullptr;
  std::optional<Jukebox> jukebox_;
  bool soundInitialized_ = false;
};

}  // namespace qv
