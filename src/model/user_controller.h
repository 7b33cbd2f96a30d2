// Loads the profile, saves it from a queue that holds only the latest snapshot, and keeps a backup.
// It is also where any floor asks for a toast, which the shell then shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "model/date_time.h"
#include "model/interface_codes.h"
#include "model/json_util.h"

namespace qv {

struct ToastRequest {
  std::string text;
  int mode = ToastMode::Info;
  int strength = 0;  // of the bomb in the icon, or a ShopItemCode
  float seconds = 2;
  // Stays on through a change of scene, and its time runs only while no scene is changing.
  bool outlastsScene = false;
};

class UserController : public SingletonComponent<UserController> {
 public:
  static constexpr char SAVE_NAME[] = "QuorvindelSave";
  static constexpr char BACKUP_NAME[] = "QuorvindelSavebackup";
  // Where a save that cannot be loaded is set aside; a later one gets "2", "3"... added.
  static constexpr char DAMAGED_NAME[] = "QuorvindelSavedamaged";

  // A load raises these two in turn. The first is for the stories to take up their new quests.
  static inline Event<> ProfileReplaced;
  static inline Event<> UserStatusChanged;
  // Asked before a snapshot is written. The loading panel sets the flag while its start-up caption
  // is showing, and the snapshot is dropped.
  static inline Event<bool&> SaveVetoAsked;
  static inline Event<const ToastRequest&> ToastRequested;
  static inline Event<> ToastsDismissed;

  // Snapshots the profile now and writes it by the next frame. Refused until the profile has been
  // loaded and the first world entered.
  static void SaveInQueue();
  // While suspended, nothing that happens to the profile reaches the save or its backup.
  static void SetSavingSuspended(bool suspended);

  // A save that is damaged or missing gives way to a sound backup, which then becomes the save.
  // With no such backup play starts afresh. Either way a damaged text is kept aside.
  static void LoadLocal();
  static void LoadData() { LoadLocal(); }
  // Tells the player what the load had to mend, if anything. Called once the title can be seen.
  static void ShowLoadNotice();
  // An empty or unsound text starts a fresh profile, and the result is false.
  static bool StringToGameData(std::string_view stringData);
  static SaveGameJson GameDataToString();

  static void SaveLocalLoggedUserBackup();
  static void LoadLocalLoggedUserBackup();
  static int GetPlayerScore();

  // Writes the queued snapshot now and folds the store's log into its file, so that what has been
  // played so far survives a log cut short.
  static void SaveToDisk();

  static void ShowMessage(std::string_view text, int mode);
  static void ShowMessage(std::string_view text, int mode, int strength);
  static void ShowMessage(std::string_view text, int mode, float duration);
  static void DestroyVisibleMessages() { ToastsDismissed.Raise(); }

  // No player is a test user, so whatever only a test user may do stays closed.
  static constexpr bool IsTestUser() { return false; }

  // The game has no online service for these to reach: callers may call them freely.
  static void PostTimeToLeaderBoard(float /*timeToPost*/) {}
  static void PostValueToLeaderboard(int /*value*/, std::string_view /*leaderboardID*/) {}
  static void ShowLeaderBoard() {}
  static void ShowAchievements() {}
  static void IncrementAchievement(std::string_view /*id*/, int /*value*/) {}
  static void UnlockAchievement(std::string_view /*id*/) {}

 protected:
  void OnEnable() override;
  void Update() override { WriteSnapshot(); }
  void OnDisable() override;

 private:
  void WriteSnapshot();
  void SetFramesStopped(bool stopped);

  struct LoadNotice {
    const char* key;
    int mode;
    std::optional<DateTime> restored;  // when the backup was taken, if its stamp says
  };

  std::optional<SaveGameJson> dataToSave_;
  std::optional<LoadNotice> loadNotice_;
  bool framesStopped_ = false;
  bool suspended_ = false;
};

}  // namespace qv
