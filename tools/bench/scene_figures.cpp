// How long a scene takes to build: the frame that tears the old one down, builds and starts the
// new one, and makes its draw list. Loading its pictures is among the window's figures.
#include <benchmark/benchmark.h>

#include "bench/figures.h"
#include "driver/driver.h"
#include "shell/game_controller.h"

namespace qv {
namespace {

constexpr double kTarget = 100;
constexpr int kIterations = 10;
constexpr const char* kScenes[] = {SceneName::Welcome, SceneName::World, SceneName::Level,
                                   SceneName::Board,   SceneName::Shop,  SceneName::Developer,
                                   SceneName::About};

// Feeds the library's results into the same table as the other groups. The adjusted time is CPU
// time per iteration in the unit the run was registered with, so the "ms" here must agree with the
// unit set in MeasureScenes.
class FigureReporter : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      PrintFigure("building " + run.run_name.function_name, run.GetAdjustedCPUTime(), kTarget,
                  "ms");
    }
  }
};

void BuildScene(benchmark::State& state, const char* scene) {
  Driver driver;
  driver.StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    // Indices count from 0, so this picks the last level of the last world. The veteran's profile
    // has opened it.
    profile.selectedWorld = Const::WORLDS_COUNT_FOR_DATA_REF - 1;
    profile.selectedLevel = Const::LEVELS_COUNT[profile.selectedWorld] - 1;
    profile.selectedDifficulty = DifficultyCode::Hard;
  });
  // Only the loop is timed, so starting the game and waiting out its start-up panel stay out of
  // the figure.
  for (auto _ : state) {
    GameController::ChangeScene(scene, SceneTransitionMode::Immediate);
    driver.Frames();
    benchmark::DoNotOptimize(driver.game().Draw());
  }
}

void BuildGame(benchmark::State& state) {
  Driver driver;
  for (auto _ : state) {
    // Start() quits the game before it, so from the second iteration on the time includes tearing
    // down the previous one.
    driver.Start();
    driver.WaitUntil([] { return Stage::instance->IsLoaded(SceneName::Options); }, "the top bar");
    benchmark::DoNotOptimize(driver.game().Draw());
  }
}

}  // namespace

void MeasureScenes() {
  const auto add = [](const std::string& name, auto... call) {
    // A fixed count keeps the library from choosing its own number of repetitions.
    benchmark::RegisterBenchmark(name.c_str(), call...)
        ->Iterations(kIterations)
        ->Unit(benchmark::kMillisecond);
  };
  for (const char* scene : kScenes) add(fmt::format("the scene {}", scene), BuildScene, scene);
  add("the whole game, with the title and the overlays", BuildGame);
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}

}  // namespace qv
