// The real program on a machine where something is amiss: it says what, and loses nothing.
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>

#include "app/crafted_bundles.h"
#include "game_test.h"
#include "model/user_controller.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// SetUp saves this balance and TearDown reads it back, so a store that is lost or replaced shows
// as another number.
constexpr int kSavedGlimos = 321;
constexpr char kRunning[] = "Loading string to game data";

fs::path BundleDir() { return PlatformOptions::OfThisMachine().bundleDir; }

// A child process that runs the game, with its stdout and stderr joined in one pipe. Each use must
// end in ExpectRefusal or Close, which reap the child; the destructor only closes the pipe.
class Program {
 public:
  // `arrange` runs in the new process, before the program does.
  explicit Program(const std::string& dataDir, void (*arrange)() = nullptr,
                   const fs::path& folder = BundleDir().parent_path()) {
    int ends[2];
    // Both ends close at exec, while the copies that dup2 makes stay open. Without the flag a
    // second program would inherit the first one's pipe.
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    if ((id_ = fork()) == 0) {
      for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(ends[1], stream);
      // The machine's own desktop is hidden before `arrange` runs, so `arrange` can still change
      // the dummy drivers set here.
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP"}) unsetenv(name);
      for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) setenv(name, "dummy", true);
      if (arrange) arrange();
      // An alarm outlives exec, so a program that hangs is killed, its pipe ends, and the blocking
      // read in Listen returns.
      alarm(kPatienceSeconds);
      execl((folder / "quorvindel").c_str(), "quorvindel", "--data-dir", dataDir.c_str(), nullptr);
      // Reached only if execl fails. _exit leaves out the exit handlers and unflushed buffers
      // copied from the test process.
      _exit(errno);
    }
    // A read reports the end only when no writer is left, so the parent must give up its own copy.
    close(ends[1]);
    output_ = ends[0];
    // A failed fork leaves -1, and a signal to -1 would reach every process on the machine.
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  }
  Program(const Program&) = delete;
  ~Program() { close(output_); }

  // Waits for the words, or for the program's end.
  testing::AssertionResult Says(std::string_view words) {
    // The search covers all output so far, so words split between two reads are found, and asking
    // again for words already seen returns at once.
    while (said_.find(words) == said_.npos) {
      if (!Listen()) return testing::AssertionFailure() << "it said: " << said_;
    }
    return testing::AssertionSuccess();
  }

  void ExpectRefusal(std::string_view words) {
    EXPECT_TRUE(Says(words));
    ExpectExit(EXIT_FAILURE);
  }

  // Death by SIGTERM is not an exit code, so the program has to catch the signal and leave with 0.
  // Waiting for the words first keeps the signal from arriving while it is still starting.
  void Close(std::string_view onceItSays = kRunning) {
    EXPECT_TRUE(Says(onceItSays));
    kill(id_, SIGTERM);
    ExpectExit(EXIT_SUCCESS);
  }

 private:
  static constexpr int kPatienceSeconds = 120;

  bool Listen() {
    char words[256];
    const ssize_t length = read(output_, words, sizeof words);
    if (length > 0) said_.append(words, length);
    return length > 0;
  }

  // The pipe is drained before the wait, because a program blocked on a full pipe would never
  // exit. If waitpid fails, status stays -1 and the check fails.
  void ExpectExit(int code) {
    while (Listen()) continue;
    int status = -1;
    waitpid(id_, &status, 0);
    EXPECT_TRUE(testing::ExitedWithCode(code)(status)) << status << ", saying: " << said_;
    EXPECT_THAT(said_, testing::Not(HasSubstr("Sanitizer")));
  }

  pid_t id_;
  int output_;
  std::string said_;
};

class ProgramTest : public GameTest {
 protected:
  void SetUp() override {
    StartAs([](Profile& profile) {
      Profiles::Veteran(profile);
      profile.glimos = kSavedGlimos;
    });
    UserController::SaveInQueue();
    Quit();
  }

  // This opens the same folder after each test, so a test that damages the store or locks the
  // folder must put it right before it ends.
  void TearDown() override {
    StartAs();
    EXPECT_EQ(profile().glimos, kSavedGlimos);
  }
};

TEST_F(ProgramTest, NoDisplay) {
  Program(dataDir(), [] { unsetenv("SDL_VIDEODRIVER"); }).ExpectRefusal("There is no display");
}

TEST_F(ProgramTest, NoSoundCard) {
  // SDL has no driver of this name, so sound cannot open. Unlike a missing display, that does not
  // stop the program.
  Program game(dataDir(), [] { setenv("SDL_AUDIODRIVER", "none", true); });
  EXPECT_TRUE(game.Says("There is no sound card"));
  game.Close();
}

TEST_F(ProgramTest, ASecondCopy) {
  Program first(dataDir());
  // The first copy must be up before the second starts, or either of them might be the one
  // refused.
  EXPECT_TRUE(first.Says(kRunning));
  Program(dataDir()).ExpectRefusal("is already running");
  first.Close();
}

TEST_F(ProgramTest, AReadOnlyFolder) {
  fs::permissions(dataDir(), fs::perms::owner_write, fs::perm_options::remove);
  // Root ignores file modes through this capability, and dropping it from the bounding set keeps
  // exec from granting it again. For an ordinary user the call fails, but the mode binds already.
  const auto bindRootToo = [] { prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE); };
  Program(dataDir(), bindRootToo).ExpectRefusal("cannot save in the folder " + dataDir());
  fs::permissions(dataDir(), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(ProgramTest, AFullDisk) {
  Program game(dataDir(), [] {
    constexpr rlimit kNoRoom{0, 0};
    // Growing a file past the limit raises this signal, which kills by default; ignored, it lets
    // the write fail with an error instead. Both the ignored signal and the limit outlive exec.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &kNoRoom);
  });
  EXPECT_TRUE(game.Says("Is the disk full?"));
  game.Close();
}

TEST_F(ProgramTest, ADamagedStoreIsKeptForMending) {
  const std::string store = dataDir() + "/preferences.db";
  const std::string sound = *ReadFile(store);
  const std::string damaged = "x" + sound.substr(1);
  ASSERT_TRUE(WriteFileAtomically(store, damaged));
  Program game(dataDir());
  EXPECT_TRUE(game.Says("The old file is kept as " + store + ".damaged-1"));
  game.Close("Loading first time");
  EXPECT_TRUE(ReadFile(store + ".damaged-1") == damaged);
  // The program has begun a new profile in place of the damaged one, so the sound store goes back
  // for TearDown to find its balance.
  ASSERT_TRUE(WriteFileAtomically(store, sound));
}

TEST_F(ProgramTest, AMissingOrDamagedBundle) {
  const TemporaryFolder installed;
  const fs::path data = installed.path() + "/data";
  fs::copy(BundleDir().parent_path() / "quorvindel", installed.path());
  fs::create_directory(data);
  // The order matters: while both bundles are absent the refusal names sprites, and only once
  // sprites is linked whole does the next pass reach songs_installed.
  for (const std::string bundle : {"sprites", "songs_installed"}) {
    Program(dataDir(), nullptr, installed.path()).ExpectRefusal(bundle + " is missing");
    ASSERT_TRUE(
        WriteFileAtomically(data / bundle, ReadFile(BundleDir() / bundle)->substr(0, 9000)));
    Program(dataDir(), nullptr, installed.path()).ExpectRefusal(bundle + " is damaged");
    fs::remove(data / bundle);
    fs::create_symlink(BundleDir() / bundle, data / bundle);
  }
}

TEST_F(ProgramTest, AnAssetThatCannotBeReadIsNamedAsInADamagedBundle) {
  const struct {
    const char* bundle;
    const char* path;
    const char* bytes;
  } cases[] = {{"sprites", "sprites.json", "{}"},
               {"sprites", "text/en.json", R"(["Play"])"},
               {"songs_installed", "lengths.json", R"({"tick": "short"})"}};
  for (const auto& c : cases) {
    const TemporaryFolder installed;
    fs::copy(BundleDir().parent_path() / "quorvindel", installed.path());
    CraftedBundles(installed.path() + "/data").Put(c.bundle, c.path, c.bytes);
    Program(dataDir(), nullptr, installed.path())
        .ExpectRefusal(
            fmt::format("{} is damaged at {}. Build or install the game again.", c.bundle, c.path));
  }
}

}  // namespace
}  // namespace qv
