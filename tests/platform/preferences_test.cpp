/*
 * Checks that saved preferences survive restarts, kills, damage, read-only folders, a full disk
 * and a second running copy. Most tests write through one Preferences object, let its destructor
 * close the store, and read through a new one on the same folder. Trouble that would harm the test
 * process itself runs in a child made by StartChild, whose exit status carries the verdict back.
 * FullDisk imitates a lack of room through the process's file size limit.
 */
#include "platform/preferences.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "platform/fixtures.h"
#include "platform/platform.h"

namespace qv {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// While it lives, no file of this process can take another byte.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit drops to 0. The hard limit stays, since a process without privileges
    // could not raise it again in the destructor.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_;
  // This initializer runs before the constructor's body, so SIGXFSZ is ignored by the time the
  // limit falls. Otherwise the first write would kill the process instead of failing with an
  // error.
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public testing::Test {
 protected:
  TemporaryFolder temporary_;
  // Not created here: the store has to make the folder itself.
  const std::string folder_ = temporary_.path() + "/saves";
  const std::string file_ = folder_ + "/preferences.db";
  LoggedLines log_;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
  {
    Preferences store(folder_);
    store.SetInt("wiped", 1);
    ASSERT_TRUE(store.Commit());
    store.DeleteAll();
    store.SetInt("int", -7);
    // A whole number saved as a float must come back through GetFloat, just as "007" must stay
    // text and keep its zeros.
    store.SetFloat("whole float", 2);
    store.SetFloat("float", 0.1f);
    store.SetString("digits", "007");
    // The s suffix keeps the zero byte inside the string, and \xff is not valid UTF-8, so this
    // checks that bytes are stored as they are.
    store.SetString("bytes", "Жé\0\xff"s);
    store.SetString("empty", "");
    store.SetInt("deleted", 1);
    ASSERT_TRUE(store.Commit());
    // No Commit follows, so it is the destructor that has to save this deletion.
    store.DeleteKey("deleted");
  }
  const Preferences store(folder_);
  EXPECT_EQ(store.GetInt("int"), -7);
  EXPECT_EQ(store.GetFloat("whole float"), 2);
  EXPECT_EQ(store.GetFloat("float"), 0.1f);
  EXPECT_EQ(store.GetString("digits"), "007");
  EXPECT_EQ(store.GetString("bytes"), "Жé\0\xff"s);
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  // A value of another type counts as absent and gives the fallback, while the stored empty string
  // above does not.
  EXPECT_EQ(store.GetInt("digits", 5), 5);
  EXPECT_FALSE(store.HasKey("deleted"));
  EXPECT_FALSE(store.HasKey("wiped"));
}

// A child saves frame after frame and reports each through a pipe once it is committed. The parent
// kills it at a different moment in each round, then checks that "a", "m" and "z" come from the
// same frame.
TEST_F(PreferencesTest, AKillWhileSavingLeavesAWholeFrame) {
  const auto document = [](int frame) { return std::string(30000, 'a' + frame % 26); };
  int lastFrame = 0;
  for (int round = 0; round < 30; ++round) {
    int committed[2];
    ASSERT_EQ(pipe(committed), 0);
    const pid_t child = StartChild([&] {
      Preferences store(folder_);
      for (int frame = lastFrame + 1;; ++frame) {
        store.SetInt("a", frame);
        store.SetString("m", document(frame));
        store.SetInt("z", frame);
        ASSERT_TRUE(store.Commit());
        ASSERT_GT(write(committed[1], &frame, sizeof frame), 0);
      }
    });
    // The parent must give up its writing end, or the last read loop would never see the end of
    // the pipe after the child has died.
    close(committed[1]);
    // Waits for one finished commit, so that there is something to find however early the kill
    // comes.
    ASSERT_GT(read(committed[0], &lastFrame, sizeof lastFrame), 0);
    usleep(round * 137);
    kill(child, SIGKILL);
    // Death by signal also proves that no assertion failed in the child, as that would have made
    // it exit by itself.
    ASSERT_TRUE(WIFSIGNALED(WaitFor(child)));
    while (read(committed[0], &lastFrame, sizeof lastFrame) > 0) continue;
    close(committed[0]);

    const Preferences store(folder_);
    const int frame = store.GetInt("a");
    // The kill may fall between a commit and its report, so the store can be one frame ahead of
    // the last number read, but never behind it.
    ASSERT_THAT(frame, testing::AnyOf(lastFrame, lastFrame + 1));
    ASSERT_EQ(store.GetInt("z"), frame);
    ASSERT_TRUE(store.GetString("m") == document(frame));
  }
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideUntouched) {
  Preferences(folder_).SetString("save", std::string(20000, 's'));
  const std::string sound = *ReadFile(file_);
  // Three kinds of damage: no database at all, a file cut in half, and one of full length with 64
  // bytes overwritten at offset 4096.
  const std::string damaged[] = {"this was never a database", sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(4096, 64, 64, '\xee')};
  std::vector<std::string> kept;
  for (const std::string& bytes : damaged) {
    ASSERT_TRUE(WriteFileAtomically(file_, bytes, Flush::No));
    Preferences store(folder_);
    EXPECT_FALSE(store.HasKey("save"));
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Commit());
    kept.push_back(store.setAsideFile());
  }
  // Compared only after the last round, so a later file set aside over an earlier one would be
  // noticed.
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(ReadFile(kept[i]) == damaged[i]) << i;

  ASSERT_TRUE(WriteFileAtomically(file_, damaged[0], Flush::No));
  Platform platform({.dataDir = folder_}, std::make_unique<HeadlessDisplay>());
  // Three damaged files are already kept, so the fourth gets the number 4, and the player is told
  // its name.
  EXPECT_THAT(static_cast<HeadlessDisplay&>(platform.display()).alerts(),
              ElementsAre(HasSubstr("preferences.db.damaged-4")));
}

// A power cut can leave the log short of its last transactions, or leave no log at all.
TEST_F(PreferencesTest, ACheckpointTakesWhatWasCommittedOutOfTheLogsReach) {
  int copies = 0;
  // Copies the main file without its log into a fresh folder and opens it there, as if the log had
  // been lost.
  const auto withoutTheLog = [&] {
    const std::string copy = temporary_.path() + "/copy" + std::to_string(++copies);
    EXPECT_TRUE(WriteFileAtomically(copy + "/preferences.db", *ReadFile(file_), Flush::No));
    return Preferences(copy).GetString("save", "lost");
  };
  Preferences store(folder_);
  store.SetString("save", "won 1-1");
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(withoutTheLog(), "lost");
  ASSERT_TRUE(store.Checkpoint());
  EXPECT_EQ(withoutTheLog(), "won 1-1");
  store.SetString("save", "won 1-2");
  // No Commit comes first: a checkpoint also takes in changes still waiting.
  ASSERT_TRUE(store.Checkpoint());
  EXPECT_EQ(withoutTheLog(), "won 1-2");
  EXPECT_EQ(std::filesystem::file_size(file_ + "-wal"), 0u);
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsRefusedAndLosesNothing) {
  Preferences(folder_).SetInt("stars", 3);
  // Lets another user pass through the temporary folder, so that a refusal comes from the modes
  // set below.
  chmod(temporary_.path().c_str(), 0755);
  chmod(file_.c_str(), 0444);
  // First the folder itself is read-only; then it can be written but the database file cannot.
  // Either must be refused at opening.
  for (const mode_t folderMode : {0555, 0777}) {
    chmod(folder_.c_str(), folderMode);
    const pid_t child = StartChild([&] {
      constexpr uid_t kNobody = 65534;  // permissions mean nothing to root
      // Giving up root cannot be undone, hence the child process.
      ASSERT_TRUE(getuid() != 0 || setuid(kNobody) == 0);
      EXPECT_THAT([&] { Preferences{folder_}; }, FailsSaying("cannot save in the folder"));
    });
    EXPECT_EQ(WaitFor(child), 0);
  }
  EXPECT_THAT([&] { Preferences{file_ + "/below a file"}; }, FailsSaying("cannot save"));
  chmod(file_.c_str(), 0644);
  EXPECT_EQ(Preferences(folder_).GetInt("stars"), 3);
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndTheChangesWaitForRoom) {
  Preferences(folder_).SetInt("stars", 3);
  {
    auto full = std::make_unique<FullDisk>();
    Platform platform({.dataDir = folder_}, std::make_unique<HeadlessDisplay>());
    const auto& display = static_cast<HeadlessDisplay&>(platform.display());
    Preferences::instance->SetInt("coins", 40);
    for (int frame = 0; frame < 3; ++frame) platform.EndFrame();
    // This write must fail and leave the old file in place, or "stars" could not be read back at
    // the end.
    const bool replaced = WriteFileAtomically(file_, "no room for this");
    EXPECT_THAT(display.titleAlert(), HasSubstr("Is the disk full?"));
    // There is room again, so the next frame saves the waiting coins and clears the title.
    full.reset();
    platform.EndFrame();

    EXPECT_FALSE(replaced);
    EXPECT_THAT(display.alerts(), ElementsAre(HasSubstr("disk full")));
    EXPECT_EQ(display.titleAlert(), "") << "the title says so no longer";
  }
  const Preferences store(folder_);
  EXPECT_EQ(store.GetInt("stars"), 3);
  EXPECT_EQ(store.GetInt("coins"), 40);
}

TEST_F(PreferencesTest, ASecondCopyIsRefusedWhileTheFirstGoesOn) {
  {
    Preferences first(folder_);
    EXPECT_THAT([&] { Preferences{folder_}; }, FailsSaying("already running"));
    // The refused constructor must not have taken over or cleared the shared instance.
    EXPECT_EQ(Preferences::instance, &first);
    first.SetInt("stars", 3);
  }
  EXPECT_EQ(Preferences(folder_).GetInt("stars"), 3);
}

}  // namespace
}  // namespace qv
