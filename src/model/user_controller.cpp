/*
 * Keeps the live profile and its stored copies in step. Saving has two stages: SaveInQueue turns
 * the profile into text held in dataToSave_, and WriteSnapshot later stores that text unless a
 * listener vetoes it; SaveToDisk adds a checkpoint of the store. Loading tries the save, then the
 * backup, then a fresh start, and sets unreadable text aside before its entry is replaced. The
 * outcome waits in loadNotice_ until ShowLoadNotice is called. Most of the functions reach the
 * controller through instance and share its suspended and frames-stopped flags.
 */
#include "model/user_controller.h"

#include <fmt/core.h>

#include <utility>

#include "engine/application.h"
#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/json_util.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace qv {
namespace {

constexpr char kBackupScore[] = "BackupScore";
constexpr float kNoticeSeconds = 8;

// Digits read the same in every language, where a month's name would not.
std::string DateText(const DateTime& moment) {
  const CivilTime t = moment.Local();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute);
}

// A stamp that does not read is 0, and one that the calendar cannot hold would name a date that
// never was.
std::optional<DateTime> TakenAt(std::string_view save) {
  // A stamp of 0 or less counts as unreadable, and the notice then goes out without a date.
  const std::int64_t stamp = JsonUtil::GetJsonTimestamp(save);
  if (stamp <= 0) return std::nullopt;
  const DateTime taken = Util::TimestampToDateTime(stamp);
  // Converts the date back into ticks since stamp 0; a stamp that the conversion had to alter does
  // not come back the same.
  if (taken.LocalTicks() - Util::TimestampToDateTime(0).LocalTicks() != stamp) return std::nullopt;
  return taken;
}

// Parses into a throwaway profile, so a bad text cannot leave the live one half filled.
bool Reads(std::string_view save) {
  Profile trial;
  return JsonUtil::ReadProfile(save, trial);
}

// The next save overwrites the entry, and this may be the only copy of the player's progress.
void SetAside(const std::string& damagedSave) {
  Preferences& store = *Preferences::instance;
  std::string key = UserController::DAMAGED_NAME;
  // Tries the plain name, then the name with 2, 3 and so on, until a key is free or already holds
  // this same text. Earlier damaged saves are thus kept, and a repeated load adds no duplicate.
  for (int copy = 2; store.HasKey(key) && store.GetString(key) != damagedSave; ++copy) {
    key = UserController::DAMAGED_NAME + std::to_string(copy);
  }
  store.SetString(key, damagedSave);
  LogError("The save game is damaged; its text is kept as \"{}\".", key);
}

}  // namespace

void UserController::OnEnable() {
  SetFramesStopped(false);
  Listen(Application::Paused, [this](bool paused) {
    // Stopping the frames writes the waiting snapshot first; SaveToDisk then checkpoints a store
    // that includes it.
    SetFramesStopped(paused);
    if (paused) SaveToDisk();
  });
  Listen(Application::FocusChanged, [](bool focused) {
    if (!focused) SaveToDisk();
  });
}

void UserController::OnDisable() { SetFramesStopped(true); }

// With no frame to come, the queue is written now, and so is every snapshot that follows.
void UserController::SetFramesStopped(bool stopped) {
  framesStopped_ = stopped;
  if (stopped) WriteSnapshot();
}

void UserController::SaveInQueue() {
  GameVariables& profile = *GameVariables::instance;
  // Guards the stored save: before a load has finished, the live profile holds only defaults,
  // which would overwrite real progress.
  if (!profile.dataLoaded) return LogError("Tried saving default values with DataLoaded = false");
  if (!profile.IsMessageDisplayed(MessageFlag::WorldWelcome)) {
    return LogError("Tried saving default values with messagesStatus[0] = 0");
  }
  // While saving is suspended the request is dropped, not postponed; a later call has to queue the
  // profile again.
  if (!instance || instance->suspended_) return;
  profile.timestamp = Util::getTimestamp();
  // A newer snapshot replaces one still waiting, so several requests in a row lead to one write of
  // the latest state.
  instance->dataToSave_ = GameDataToString();
  if (instance->framesStopped_) instance->WriteSnapshot();
}

void UserController::SetSavingSuspended(bool suspended) {
  if (instance) instance->suspended_ = suspended;
}

void UserController::WriteSnapshot() {
  if (!dataToSave_) return;
  // The queue is emptied before the veto is asked, so a vetoed snapshot is gone and the next
  // SaveInQueue must supply another.
  const SaveGameJson gameDataString = *std::exchange(dataToSave_, std::nullopt);
  bool vetoed = false;
  SaveVetoAsked.Raise(vetoed);
  if (vetoed) return LogError("Not Saved - Panel active in hierarchy");
  CheckedPrefs::SetString(SAVE_NAME, gameDataString);
}

void UserController::SaveToDisk() {
  // The checkpoint has to follow the write, or it would miss the newest snapshot. It runs even
  // when nothing was waiting.
  if (instance) instance->WriteSnapshot();
  if (!Preferences::instance->Checkpoint()) LogError("The save game could not be made whole.");
}

void UserController::LoadLocal() {
  // The text is tried out before it is applied, because StringToGameData answers an unreadable one
  // by resetting the live profile to defaults.
  if (const std::string save = CheckedPrefs::GetString(SAVE_NAME); Reads(save)) {
    StringToGameData(save);
    return;
  }
  Preferences& store = *Preferences::instance;
  // Read from the store directly, not through CheckedPrefs, so that a text refused there can still
  // be kept.
  const std::string damaged = store.GetString(SAVE_NAME);
  if (!damaged.empty()) SetAside(damaged);

  const std::string backup = CheckedPrefs::GetString(BACKUP_NAME);
  if (Reads(backup)) {
    LoadLocalLoggedUserBackup();
    // The restored profile is stamped with the present, so the date for the notice is taken from
    // the backup's text instead.
    GameVariables::instance->timestamp = Util::getTimestamp();
    // Written directly rather than queued, so neither a suspension nor a veto can hold back the
    // restored save.
    CheckedPrefs::SetString(SAVE_NAME, GameDataToString());
    const std::optional<DateTime> taken = TakenAt(backup);
    if (instance) {
      instance->loadNotice_ = {taken ? "Msg.SaveRestored" : "Msg.SaveRestoredUndated",
                               ToastMode::Info, taken};
    }
    return;
  }
  // Play starts afresh, and may in time earn a backup of its own; the old one must survive that.
  if (const std::string unsound = store.GetString(BACKUP_NAME); !unsound.empty()) SetAside(unsound);
  CheckedPrefs::DeleteKey(BACKUP_NAME);
  // The score must go with the backup, or SaveLocalLoggedUserBackup would refuse the new profile
  // until it caught up with the old score.
  CheckedPrefs::DeleteKey(kBackupScore);
  StringToGameData("");
  // With no damaged text there was no save to lose, so a new player gets no notice.
  if (damaged.empty()) return;
  CheckedPrefs::DeleteKey(SAVE_NAME);
  if (instance) instance->loadNotice_ = {"Msg.SaveDamaged", ToastMode::Error, {}};
}

void UserController::ShowLoadNotice() {
  if (!instance || !instance->loadNotice_) return;
  // Taken out before it is shown, so a second call shows nothing.
  const LoadNotice notice = *std::exchange(instance->loadNotice_, std::nullopt);
  std::string text = Localize(notice.key);
  if (notice.restored) text = Replace(text, "{%Date%}", DateText(*notice.restored));
  // The player may tap on at once, and a new scene must not take the notice away unread.
  ToastRequested.Raise({.text = std::move(text),
                        .mode = notice.mode,
                        .seconds = kNoticeSeconds,
                        .outlastsScene = true});
}

bool UserController::StringToGameData(std::string_view stringData) {
  if (stringData.empty()) {
    LogInfo("String Empty in StringToGameData");
  } else {
    LogInfo("DEBUG1 - UserController - Loading string to game data");
  }
  const bool applied = JsonUtil::JsonStringToGameVariables(stringData);
  if (!applied) {
    GameVariables::instance->SetDefaultValues();
    // Must be set before SaveInQueue, which refuses to save a profile that is not marked as
    // loaded.
    GameVariables::instance->dataLoaded = true;
    LogInfo("Loading first time");
    SaveInQueue();
  }
  // Raised after a failed read as well, since the defaults have replaced the profile too. The
  // return value tells the two cases apart.
  ProfileReplaced.Raise();
  UserStatusChanged.Raise();
  return applied;
}

SaveGameJson UserController::GameDataToString() { return JsonUtil::GameVariablesToJsonString(); }

void UserController::SaveLocalLoggedUserBackup() {
  if (!GameVariables::instance->dataLoaded || instance->suspended_) return;
  LogInfo("SAVING BACKUP...");
  const int score = GetPlayerScore();
  // Keeps a weaker profile from replacing a stronger backup: with 120 stored, 119 is refused and
  // 120 accepted, so an equal score refreshes it. A score of 0 is never backed up.
  if (score == 0 || score < CheckedPrefs::GetInt(kBackupScore))
    return LogWarning("BACKUP NOOOOOT SAVED...");
  CheckedPrefs::SetInt(kBackupScore, score);
  CheckedPrefs::SetString(BACKUP_NAME, GameDataToString());
  LogInfo("BACKUP SAVED...");
}

void UserController::LoadLocalLoggedUserBackup() {
  LogInfo("LOADING Local BACKUP...");
  const std::string backup = CheckedPrefs::GetString(BACKUP_NAME);
  // A backup that cannot be read counts as none: it must not cost the player the live profile.
  if (Reads(backup)) {
    StringToGameData(backup);
  } else {
    ShowMessage("BACKUP String Empty...", ToastMode::Error);
    LogInfo("BACKUP String Empty...");
  }
}

int UserController::GetPlayerScore() { return GameVariables::instance->Score(); }

void UserController::ShowMessage(std::string_view text, int mode) {
  ToastRequested.Raise({.text = std::string(text), .mode = mode});
}

// The type of the third argument chooses the overload: 3 sets the strength, while 3.0f sets the
// seconds on screen.
void UserController::ShowMessage(std::string_view text, int mode, int strength) {
  ToastRequested.Raise({.text = std::string(text), .mode = mode, .strength = strength});
}

void UserController::ShowMessage(std::string_view text, int mode, float duration) {
  ToastRequested.Raise({.text = std::string(text), .mode = mode, .seconds = duration});
}

}  // namespace qv
