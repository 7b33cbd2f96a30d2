/*
 * Follows the profile into the preferences and back. CheckedPrefs stores a digest and a key index
 * beside a value and gives the default when they do not fit, and UserController builds the save
 * and its backup on that. Saving takes a snapshot first and normally writes it at the next frame,
 * so the tests step frames between saving and looking. Damage is done through the raw store, after
 * which Restart shows what a new start makes of it.
 */
#include <regex>

#include "engine/localization.h"
#include "model/json_util.h"
#include "model/running_model.h"
#include "platform/clock.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Reaches the entries beneath the checks: a value written here keeps its old digest, which is how
// the tests damage it.
Preferences& Store() { return *Preferences::instance; }

using Checked = RunningModel;

TEST_F(Checked, TheEntriesHaveTheirFixedForm) {
  EXPECT_EQ(CheckedPrefs::Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
  const IntegrityKeys& secrets = *IntegrityKeys::instance;
  // Has to be called after the Set it checks, because it looks up the key by the index stored with
  // the entry.
  const auto digest = [&](const char* type, const char* value) {
    return CheckedPrefs::Md5(fmt::format("{}_{}_{}_{}", type, secrets.privateKey,
                                         secrets.keys.at(Store().GetInt("k_used_key", -1)), value));
  };
  CheckedPrefs::SetInt("k", -7);
  EXPECT_EQ(Store().GetString("k_encryption_check"), digest("int", "-7"));
  CheckedPrefs::SetFloat("k", -0.5f);
  EXPECT_EQ(Store().GetString("k_encryption_check"), digest("float", "-500"));
  // The digest takes a float as a whole number of thousandths, so 1.2345 goes in as 1234 and -0.5
  // as -500. The stored value itself keeps its full precision.
  CheckedPrefs::SetFloat("k", 1.2345f);
  EXPECT_EQ(Store().GetString("k_encryption_check"), digest("float", "1234"));
  EXPECT_EQ(CheckedPrefs::GetFloat("k"), 1.2345f);

  CheckedPrefs::DeleteKey("k");
  for (const char* key : {"k", "k_encryption_check", "k_used_key"})
    EXPECT_FALSE(Store().HasKey(key));
  EXPECT_EQ(CheckedPrefs::GetString("k", "x"), "x");
}

TEST_F(Checked, AnyTamperingGivesTheDefault) {
  const std::function<void()> tamperings[] = {
      [] { Store().SetInt("k", 2); },
      [] { Store().DeleteKey("k_encryption_check"); },
      [] { Store().SetInt("k_used_key", 4); },
      [] { Store().SetInt("k_used_key", -1); },
  };
  for (const auto& tamper : tamperings) {
    // Setting the value anew repairs the value, the digest and the key index, so each tampering
    // starts from a sound entry.
    CheckedPrefs::SetInt("k", 1);
    EXPECT_EQ(CheckedPrefs::GetInt("k", 9), 1);
    tamper();
    EXPECT_EQ(CheckedPrefs::GetInt("k", 9), 9);
  }
}

TEST_F(Checked, APrefOfEachTypeKeepsItsValueAndLosesItToTampering) {
  const auto check = [](const auto& pref, auto value, auto fallback, auto tamper) {
    SCOPED_TRACE(pref.key());
    EXPECT_FALSE(pref.Exists());
    EXPECT_EQ(pref.Get(fallback), fallback);
    pref.Set(value);
    EXPECT_TRUE(pref.Exists());
    EXPECT_EQ(pref.Get(fallback), value);
    tamper(pref.key());
    // Exists tells only that an entry is there. Whether its value still counts shows in Get, which
    // falls back to the default.
    EXPECT_TRUE(pref.Exists());
    EXPECT_EQ(pref.Get(fallback), fallback);
    pref.Set(value);
    pref.Delete();
    EXPECT_FALSE(pref.Exists());
    EXPECT_FALSE(Store().HasKey(std::string(pref.key()) + "_encryption_check"));
  };
  check(CheckedPref<int>("hints"), 1, 7, [](auto key) { Store().SetInt(key, 2); });
  check(CheckedPref<float>("zoom"), 1.2345f, -1.0f, [](auto key) { Store().SetFloat(key, 1.5f); });
  check(CheckedPref<std::string>("name"), std::string("Ana"), std::string("x"),
        [](auto key) { Store().SetString(key, "Anna"); });
}

class Saving : public RunningModel {
 protected:
  static void SaveGlimos(int glimos) {
    // Without this flag the profile still counts as default values, and the save is refused.
    player().SetMessageDisplayed(MessageFlag::WorldWelcome);
    player().glimos = glimos;
    UserController::SaveInQueue();
  }

  // -1 when nothing is stored.
  static int StoredGlimos(const char* key = UserController::SAVE_NAME) {
    // Reads through the check, so an entry that fails it also counts as nothing stored.
    Profile stored;
    return JsonUtil::ReadProfile(CheckedPrefs::GetString(key), stored) ? stored.glimos : -1;
  }
};

TEST_F(Saving, NothingIsSavedBeforeTheFirstWorldIsEntered) {
  UserController::SaveInQueue();
  Frame();
  EXPECT_EQ(StoredGlimos(), -1);
  EXPECT_THAT(lines, Contains("Tried saving default values with messagesStatus[0] = 0"));
}

TEST_F(Saving, TheNextFrameWritesTheLatestSnapshotWithItsStories) {
  const Subscription stories =
      JsonUtil::BeforeWriting.Subscribe([] { player().dailyStoryProgress[1] = 17; });
  SaveGlimos(1);
  SaveGlimos(2);
  // Changed after the snapshot was taken: the frame must write 2, neither this 3 nor the 1 that
  // the second save replaced.
  player().glimos = 3;
  EXPECT_EQ(StoredGlimos(), -1);
  Frame();
  EXPECT_EQ(StoredGlimos(), 2);
  EXPECT_THAT(CheckedPrefs::GetString(UserController::SAVE_NAME),
              testing::HasSubstr(R"("dsp":["0","17"])"));
}

TEST_F(Saving, NeitherAPauseNorAnExitLosesASnapshot) {
  SaveGlimos(1);
  display().Push({.kind = InputEvent::Kind::Paused});
  Frame();
  EXPECT_EQ(StoredGlimos(), 1);
  SaveGlimos(2);
  // While the game is paused a save is written at once, without waiting for a frame. After the
  // resume it waits again, as the 3 below shows.
  EXPECT_EQ(StoredGlimos(), 2);

  display().Push({.kind = InputEvent::Kind::Resumed});
  Frame();
  SaveGlimos(3);
  EXPECT_EQ(StoredGlimos(), 2);
  // No frame has run since the 3 was queued, so the closing game itself has to write it.
  Restart();
  EXPECT_EQ(player().glimos, 3);
}

TEST_F(Saving, AVetoOrASuspensionDropsTheSnapshot) {
  {
    const Subscription caption =
        UserController::SaveVetoAsked.Subscribe([](bool& vetoed) { vetoed = true; });
    SaveGlimos(1);
    Frame();
  }
  UserController::SetSavingSuspended(true);
  SaveGlimos(2);
  // Lifting the suspension must not bring the dropped snapshot back at the next frame.
  UserController::SetSavingSuspended(false);
  Frame();
  EXPECT_EQ(StoredGlimos(), -1);
}

TEST_F(Saving, EveryDamagedSaveIsKeptAndPlayStartsAfresh) {
  SaveGlimos(5);
  Frame();
  // The text is changed but its digest is not, so the check rejects the save at the next start.
  const std::string edited =
      Replace(Store().GetString(UserController::SAVE_NAME), R"("glimos":5)", R"("glimos":5000)");
  Store().SetString(UserController::SAVE_NAME, edited);
  Restart();
  EXPECT_TRUE(player().dataLoaded);
  EXPECT_EQ(player().glimos, 0);

  // A further start must not keep the same damage twice, since the second slot is expected to hold
  // the text below. That text passes the check and fails only when it is read as a profile.
  Restart();
  CheckedPrefs::SetString(UserController::SAVE_NAME, "{checked, but no save");
  Restart();
  SaveGlimos(1);
  Frame();
  EXPECT_EQ(StoredGlimos(), 1);
  EXPECT_EQ(Store().GetString("QuorvindelSavedamaged"), edited);
  EXPECT_EQ(Store().GetString("QuorvindelSavedamaged2"), "{checked, but no save");
}

TEST_F(Saving, LoadDataReadsTheSaveAndTheOnlineHooksTouchNothing) {
  SaveGlimos(5);
  Frame();
  const std::string saved = Store().GetString(UserController::SAVE_NAME);
  player().glimos = 0;
  UserController::LoadData();
  EXPECT_EQ(player().glimos, 5);
  EXPECT_EQ(&GameVariables::Instance(), GameVariables::instance);

  static_assert(!UserController::IsTestUser());
  UserController::PostTimeToLeaderBoard(12.5f);
  UserController::PostValueToLeaderboard(3, "w01");
  UserController::IncrementAchievement("a", 1);
  UserController::UnlockAchievement("a");
  // A frame passes so that a save queued by one of the hooks would show up in the comparison.
  Frame();
  EXPECT_EQ(Store().GetString(UserController::SAVE_NAME), saved);
  EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(Saving, ASaveThatDoesNotReadGivesWayToASoundBackupWhichBecomesTheSave) {
  const std::function<void()> damages[] = {
      [] {
        Store().SetString(UserController::SAVE_NAME,
                          Replace(Store().GetString(UserController::SAVE_NAME), R"("glimos":9)",
                                  R"("glimos":9000)"));
      },
      [] { CheckedPrefs::SetString(UserController::SAVE_NAME, "{checked, but no save"); },
      [] { CheckedPrefs::DeleteKey(UserController::SAVE_NAME); },
  };
  for (const auto& damage : damages) {
    // Also clears the copy kept from the round before; each round expects its own in the first
    // slot.
    CheckedPrefs::DeleteAll();
    Clock::instance->SetTimeZone("UTC");
    Clock::instance->Set(1'771'061'400'000'000);  // 2026-02-14 09:30
    // A won level gives the profile a score, without which no backup would be made.
    player().levelStatus[0][0] = LevelStatus::WonHard;
    SaveGlimos(5);
    Frame();
    UserController::SaveLocalLoggedUserBackup();
    // Puts a day and a newer value between backup and save, so the restored 5 and the date in the
    // notice can come only from the backup.
    Clock::instance->Advance(86400);
    SaveGlimos(9);
    Frame();
    damage();
    const std::string damaged = Store().GetString(UserController::SAVE_NAME);

    Restart();
    EXPECT_EQ(player().glimos, 5);
    EXPECT_EQ(player().levelStatus[0][0], LevelStatus::WonHard);
    EXPECT_THAT(lines, Contains("LOADING Local BACKUP..."));
    EXPECT_EQ(StoredGlimos(UserController::BACKUP_NAME), 5);
    // The damaged text is kept as it was, but a save that was deleted leaves nothing to keep, and
    // the slot stays unused.
    EXPECT_EQ(Store().GetString("QuorvindelSavedamaged", "none"),
              damaged.empty() ? "none" : damaged);
    Clock::instance->SetTimeZone("UTC");
    UserController::ShowLoadNotice();
    // The second call must stay silent, because a load is announced once.
    UserController::ShowLoadNotice();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text,
              Replace(Localize("Msg.SaveRestored"), "{%Date%}", "2026-02-14 09:30"));

    lines.clear();
    toasts.clear();
    // This start finds the restored profile as an ordinary save, so it neither turns to the backup
    // nor has anything to announce.
    Restart();
    EXPECT_EQ(player().glimos, 5);
    EXPECT_THAT(lines, Not(Contains("LOADING Local BACKUP...")));
    UserController::ShowLoadNotice();
    EXPECT_THAT(toasts, IsEmpty());
  }
}

TEST_F(Saving, ABackupWhoseStampDoesNotReadIsRestoredWithoutADate) {
  const char* stamps[] = {R"("timestamp":"",)",
                          R"("timestamp":"soon",)",
                          R"("timestamp":"0",)",
                          R"("timestamp":"-1",)",
                          R"("timestamp":"9223372036854775807",)",
                          ""};
  for (const char* stamp : stamps) {
    SCOPED_TRACE(stamp);
    CheckedPrefs::DeleteAll();
    player().levelStatus[0][0] = LevelStatus::WonHard;
    SaveGlimos(5);
    Frame();
    UserController::SaveLocalLoggedUserBackup();
    const std::string backup =
        std::regex_replace(CheckedPrefs::GetString(UserController::BACKUP_NAME),
                           std::regex(R"("timestamp":"\d+",)"), stamp);
    // If the pattern matched nothing, the stamp would still be good and the rest would test the
    // wrong case.
    ASSERT_NE(backup, CheckedPrefs::GetString(UserController::BACKUP_NAME));
    // Stored with a fitting digest, so the backup is sound and only its stamp cannot be read. The
    // save on the next line gets no new digest and fails the check.
    CheckedPrefs::SetString(UserController::BACKUP_NAME, backup);
    Store().SetString(UserController::SAVE_NAME, "{edited");

    Restart();
    EXPECT_EQ(player().glimos, 5);
    toasts.clear();
    UserController::ShowLoadNotice();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, Localize("Msg.SaveRestoredUndated"));
    EXPECT_EQ(toasts[0].mode, ToastMode::Info);
  }
}

// The unsound backup's score goes with it, so the fresh profile's first backup need not beat it.
TEST_F(Saving, WithNoSoundBackupPlayStartsAfreshAndTheDamagedBackupIsKeptToo) {
  player().levelStatus[0][0] = LevelStatus::WonHard;
  SaveGlimos(5);
  Frame();
  UserController::SaveLocalLoggedUserBackup();
  const std::string backup =
      Replace(Store().GetString(UserController::BACKUP_NAME), R"("glimos":5)", R"("glimos":5000)");
  Store().SetString(UserController::BACKUP_NAME, backup);
  Store().SetString(UserController::SAVE_NAME, "{edited");

  Restart();
  EXPECT_EQ(player().glimos, 0);
  EXPECT_EQ(player().levelStatus[0][0], LevelStatus::Open);
  UserController::ShowLoadNotice();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].text, Localize("Msg.SaveDamaged"));
  EXPECT_EQ(toasts[0].mode, ToastMode::Error);

  // WonEasy scores less than the WonHard of the damaged backup, so this backup is accepted only if
  // the old score is gone.
  player().levelStatus[0][0] = LevelStatus::WonEasy;
  SaveGlimos(1);
  UserController::SaveLocalLoggedUserBackup();
  EXPECT_EQ(StoredGlimos(UserController::BACKUP_NAME), 1);
  EXPECT_EQ(Store().GetString("QuorvindelSavedamaged"), "{edited");
  EXPECT_EQ(Store().GetString("QuorvindelSavedamaged2"), backup);
}

TEST_F(Saving, TheBackupNeverGoesDownInScore) {
  // The score comes from the levels won and not from glimos: Open makes no backup, WonNormal
  // stores 2, and WonEasy with 3 leaves that 2 in place.
  const auto backUp = [](int status, int glimos) {
    player().levelStatus[0][0] = status;
    player().glimos = glimos;
    UserController::SaveLocalLoggedUserBackup();
    return StoredGlimos(UserController::BACKUP_NAME);
  };
  EXPECT_EQ(backUp(LevelStatus::Open, 1), -1);
  UserController::LoadLocalLoggedUserBackup();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].text, "BACKUP String Empty...");
  EXPECT_EQ(backUp(LevelStatus::WonNormal, 2), 2);
  EXPECT_EQ(backUp(LevelStatus::WonEasy, 3), 2);

  std::vector<int> heard;
  // Subscribed in the reverse of the expected order, so 1 before 2 shows that ProfileReplaced is
  // raised before UserStatusChanged.
  const Subscription second =
      UserController::UserStatusChanged.Subscribe([&] { heard.push_back(2); });
  const Subscription first = UserController::ProfileReplaced.Subscribe([&] { heard.push_back(1); });
  UserController::LoadLocalLoggedUserBackup();
  EXPECT_EQ(player().glimos, 2);
  EXPECT_THAT(heard, ElementsAre(1, 2));
}

}  // namespace
}  // namespace qv
