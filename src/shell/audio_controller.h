// All music and the interface's sounds, and the player's two switches for them. The board plays its
// own clips, named here, on sources that pass through kEffectsVolume.
#pragma once

#include <optional>
#include <string>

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
  static constexpr char tokenPop[] = "assets/sounds/effects/ui/tokenpop.wav";
  static constexpr char kSongsBundle[] = "songs_installed";
  // What the interface plays from the songs bundle, besides the board's songs.
  static constexpr const char* kBundleClips[] = {"assets/sounds/music/theme.mp3",
                                                 "assets/sounds/effects/ui/chimes.wav",
                                                 "assets/sounds/effects/ui/winsound.wav",
                                                 "assets/sounds/effects/ui/lose.wav",
                                                 "assets/sounds/effects/ui/tick.wav",
                                                 "assets/sounds/effects/ui/eggactive.wav",
                                                 "assets/sounds/effects/ui/panelin.wav",
                                                 "assets/sounds/effects/ui/panelout.wav",
                                                 "assets/sounds/effects/ui/warpin.wav",
                                                 "assets/sounds/effects/ui/warpout.wav",
                                                 "assets/sounds/effects/ui/starshow.mp3",
                                                 "assets/sounds/effects/ui/wind.wav",
                                                 "assets/sounds/effects/ui/collect.wav",
                                                 "assets/sounds/effects/ui/bossdefeat.wav",
                                                 "assets/sounds/effects/ui/dialogstart.wav",
                                                 "assets/sounds/effects/ui/pickuptoken.wav",
                                                 "assets/sounds/effects/ui/pickupglimo.wav",
                                                 "assets/sounds/effects/ui/pickuplife.wav",
                                                 "assets/sounds/effects/ui/completequest.wav"};
  static constexpr int kBoardSongs = 11;

  static void SetMusic(bool musicOn);
  static void SetEffects(bool effectsOn);

  // The mixer holds the bundle from the start; this only waits a frame for it, then LoadSongs.
  Routine LoadAssetBundle(std::string assetBundleName);
  // How many of the board's songs and of kBundleClips the bundle holds. Each missing one is logged,
  // and plays as silence.
  int LoadSongs();
  bool songsLoaded() const { return songsLoaded_; }

  static void ButtonTap();
  static void NoThrow();
  static void ManualPickup();
  static void PickupToken();
  static void TokenPop();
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
  void Start() override;
  void Update() override;

  AudioSource* bgMusicAudioSource_ = nullptr;
  // Three, so that a sound on one does not cut a sound on another.
  AudioSource* effectsAudioSource_ = nullptr;
  AudioSource* overAudioSource_ = nullptr;
  AudioSource* underAudioSource_ = nullptr;
  std::optional<Jukebox> jukebox_;
  bool soundInitialized_ = false;
  bool songsLoaded_ = false;
};

}  // namespace qv
