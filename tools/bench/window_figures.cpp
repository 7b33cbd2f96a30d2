// What the game costs in its real window: the wait for it, its memory and its use of the processor.
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "bench/figures.h"
#include "bench/frame_meter.h"
#include "bench/x_server.h"
#include "model/checked_prefs.h"
#include "shell/game_controller.h"
#include "shell/loader_controller.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

constexpr double kStartRatioTarget = 2;
constexpr double kMemoryTarget = 220;
// What the allocator's own comings and goings may add to a figure that does not grow.
constexpr double kGrowthTolerance = 1;
constexpr double kProcessorTarget = 5;
constexpr double kSceneChangeTarget = 100;

constexpr int kStarts = 9;
constexpr int kSceneChanges = 200;
constexpr auto kWatchedTime = 4s;

// A line of /proc/PID/status, such as "VmRSS:  1234 kB".
double Megabytes(const std::string& field, const std::string& process = "self") {
  std::ifstream status("/proc/" + process + "/status");
  for (std::string word; status >> word && word != field + ":";) continue;
  double kibibytes = 0;
  if (!(status >> kibibytes)) throw std::runtime_error("The system does not tell " + field);
  return kibibytes * 1024 / 1e6;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

PlatformOptions MachineWith(const TemporaryFolder& folder) {
  PlatformOptions machine = PlatformOptions::OfThisMachine();
  machine.dataDir = folder.path();
  machine.seed = 1;
  return machine;
}

// The game as main() makes it, played by a veteran who wears one of everything.
class WindowedGame {
 public:
  WindowedGame() {
    CheckedPrefs::SetString(PrefKey::UserName, "Robin");
    Profile& profile = Driver::profile();
    while (!profile.dataLoaded) Step();
    Profiles::Veteran(profile);
    for (const int category :
         {ShopCategory::Beard, ShopCategory::Hat, ShopCategory::Glasses, ShopCategory::Weapon}) {
      profile.EquippedItem(category) = 1;
    }
    profile.selectedDifficulty = DifficultyCode::Hard;
    Skip(6);
  }

  // Shows every frame, but takes long strides and never sleeps.
  void Skip(float seconds) {
    for (; seconds > 0; seconds -= kStride) Step();
  }

  void GoTo(std::string_view scene) {
    GameController::ChangeScene(scene);
    while (LoaderController::instance->IsBusy()) Step();
  }

  // Plays in real time. All threads count, those of OpenGL and the sound too.
  double PercentOfOneCore() {
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::steady_clock::now() - start; };
    const std::clock_t used = std::clock();
    while (elapsed() < kWatchedTime) game_.Tick(platform_.display().WaitForFrame());
    return 100.0 * (std::clock() - used) / CLOCKS_PER_SEC / (elapsed() / 1.0s);
  }

  double TakeLongestFrame() { return std::exchange(longestFrame_, 0); }

 private:
  static constexpr float kStride = 0.2f;

  // By the clock on the wall, since the pictures of a new scene are decoded on other threads.
  void Step() {
    const auto start = std::chrono::steady_clock::now();
    game_.Tick(kStride);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    longestFrame_ = std::max(longestFrame_, took.count());
  }

  LogCapture quiet_{[](LogLevel, std::string_view) {}};
  XServer server_;
  TemporaryFolder folder_;
  Platform platform_{MachineWith(folder_), OpenWindow("Quorvindel"), OpenAudioDevice()};
  Game game_{platform_};
  double longestFrame_ = 0;
};

// Through every scene, and in every world to its map and its last board. Returns the changes made.
int Walk(WindowedGame& game) {
  int changes = 0;
  const auto visit = [&](std::initializer_list<const char*> scenes) {
    for (const char* scene : scenes) {
      game.GoTo(scene);
      ++changes;
    }
  };
  Profile& profile = Driver::profile();
  for (int world = 0; world < Const::WORLDS_COUNT_FOR_DATA_REF; ++world) {
    profile.selectedWorld = world;
    profile.selectedLevel = Const::LEVELS_COUNT[world] - 1;
    visit({SceneName::World, SceneName::Level, SceneName::Board});
  }
  visit({SceneName::Shop, SceneName::Developer, SceneName::About, SceneName::Welcome});
  return changes;
}

}  // namespace

void MeasureStart() {
  const XServer server;
  const TemporaryFolder saves;
  const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  double megabytes = 0;
  const auto start = [&](std::vector<std::string> command) {
    MillisecondsUntil([&] { return !server.ShowsPicture(); }, "an empty desktop");
    std::optional<Process> program;
    const double milliseconds = MillisecondsUntil(
        [&] {
          if (!program) program.emplace(command);
          return server.ShowsPicture();
        },
        command[0]);
    megabytes = Megabytes("VmHWM", std::to_string(program->id()));
    return milliseconds;
  };

  std::vector<double> game, bare;
  for (int i = 0; i < kStarts; ++i) {
    game.push_back(start({folder + "/quorvindel", "--data-dir", saves.path()}));
    bare.push_back(start({folder + "/quorvindel-bare-window"}));
  }
  PrintFigure("start to first frame, the median of nine: the game", Median(game), {}, "ms");
  PrintFigure("  a bare SDL window, in turn with it", Median(bare), {}, "ms");
  PrintFigure("  the one over the other", Median(game) / Median(bare), kStartRatioTarget, "x");
  PrintFigure("memory of the bare window", megabytes, {}, "MB");
}

void MeasureMemory() {
  WindowedGame game;
  game.TakeLongestFrame();
  Walk(game);
  const double longestFrame = game.TakeLongestFrame();
  // The first walk has filled the caches of levels, clips, glyphs and sounds.
  const double before = Megabytes("VmRSS");
  int changes = 0;
  while (changes < kSceneChanges) changes += Walk(game);

  const Vec2 size = Screen::Size();
  PrintFigure(fmt::format("peak memory over all scenes, at {} x {}", size.x, size.y),
              Megabytes("VmHWM"), kMemoryTarget, "MB");
  PrintFigure(fmt::format("  growth over {} more scene changes", changes),
              Megabytes("VmRSS") - before, kGrowthTolerance, "MB");
  PrintFigure("longest frame of a scene change, loading its pictures", longestFrame,
              kSceneChangeTarget, "ms");
}

void MeasureProcessorUse() {
  WindowedGame game;
  const auto watch = [&](std::string_view screen, std::optional<double> target) {
    game.Skip(3);
    PrintFigure(fmt::format("share of one core: {}", screen), game.PercentOfOneCore(), target, "%");
  };
  // None is wholly still: a window is drawn again whenever anything in it moves.
  watch("the title, always in motion", {});
  game.GoTo(SceneName::Board);
  watch("the first board, untouched", kProcessorTarget);
  game.GoTo(SceneName::About);
  watch("the About screen, untouched", kProcessorTarget);

  // With no window manager to ask, the window is taken off the screen as one would do it.
  const std::string ourWindow =
      fmt::format("xdotool search --all --pid {} --name ^Quorvindel$ windowunmap --sync", getpid());
  if (std::system(ourWindow.c_str()) != 0) {
    throw std::runtime_error("xdotool cannot minimise the window");
  }
  watch("minimised", kProcessorTarget);
}

}  // namespace qv
