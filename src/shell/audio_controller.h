// All music and the interface's sounds, and the player's two switches for them. The board plays its
// own clips, named here, on sources that pass through kEffectsVolume.
#pragma once

#include <iterator>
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
  static constexpr const char* taps[] = {"assets/sounds/effects/ui/tap0.wav",
                                         "assets/sounds/effects/ui/tap1.wav",
                                         "assets/sounds/effects/ui/tap2.wav"};
  static constexpr char noThrowEffect[] = "assets/sounds/effects/ui/nothrow.wav";

  static constexpr char kSongsBundle[] = "songs_installed";
  // The board's songs, by number.
  static constexpr const char* boardClips[] = {
      "assets/sounds/music/song0.mp3", "assets/sounds/music/song1.mp3",
      "assets/sounds/music/song2.mp3", "assets/sounds/music/song3.mp3",
      "assets/sounds/music/song4.mp3", "assets/sounds/music/song5.mp3",
      "assets/sounds/music/song6.mp3", "assets/sounds/music/song7.mp3",
      "assets/sounds/music/song8.mp3", "assets/sounds/music/song9.mp3",
      "assets/sounds/music/song10.mp3"};
  static constexpr int kBoardSongs = std::size(boardClips);
  static constexpr char gameTheme[] = "assets/sounds/music/theme.mp3";
  static constexpr char unlockItem[] = "assets/sounds/effects/ui/chimes.wav";
  static constexpr char winLevel[] = "assets/sounds/effects/ui/winsound.wav";
  static constexpr char loseLevel[] = "assets/sounds/effects/ui/lose.wav";
  static constexpr char tick[] = "assets/sounds/effects/ui/tick.wav";
  static constexpr char eggActive[] = "assets/sounds/effects/ui/eggactive.wav";
  static constexpr char panelIn[] = "assets/sounds/effects/ui/panelin.wav";
  static constexpr char panelOut[] = "assets/sounds/effects/ui/panelout.wav";
  static constexpr char warpIn[] = "assets/sounds/effects/ui/warpin.wav";
  static constexpr char warpOut[] = "assets/sounds/effects/ui/warpout.wav";
  static constexpr char starShow[] = "assets/sounds/effects/ui/starshow.mp3";
  static constexpr char wind[] = "assets/sounds/effects/ui/wind.wav";
  static constexpr char collect[] = "assets/sounds/effects/ui/collect.wav";
  static constexpr char bossDefeat[] = "assets/sounds/effects/ui/bossdefeat.wav";
  static constexpr char dialogStart[] = "assets/sounds/effects/ui/dialogstart.wav";
  static constexpr char pickupToken[] = "assets/sounds/effects/ui/pickuptoken.wav";
  static constexpr char pickupGlimo[] = "assets/sounds/effects/ui/pickupglimo.wav";
  static constexpr char pickupLife[] = "assets/sounds/effects/ui/pickuplife.wav";
  static constexpr char completeQuest[] = "assets/sounds/effects/ui/completequest.wav";
  // What the interface plays from the songs bundle, besides the board's songs.
  static constexpr const char* kBundleClips[] = {
      gameTheme,   unlockItem,  winLevel,    loseLevel,  tick,         eggActive, panelIn,
      panelOut,    warpIn,      warpOut,     starShow,   wind,         collect,   bossDefeat,
      dialogStart, pickupToken, pickupGlimo, pickupLife, completeQuest};

  static void SetMusic(bool musicOn);
  static void SetEffects(bool effectsOn);

  // The mixer holds the bundle from the start; this only waits a frame for it, then LoadSongs.
  Routine LoadAssetBundle(std::string assetBundleName);
  // How many of the board's songs and of kBundleClips the bundle holds. Each missing one is logged,
  // and plays as silence.
  int LoadSongs();
  bool songsLoaded() const { return songsLoaded_; }
  // The player's settings have been applied, once the profile was loaded.
  bool soundInitialized() const { return soundInitialized_; }
  const Jukebox& jukebox() const { return *jukebox_; }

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
