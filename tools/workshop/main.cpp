// The workshop's command line: make level files from the designs, measure them, or draw them.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <thread>

#include "workshop/composer.h"
#include "workshop/designs.h"
#include "workshop/referee.h"
#include "workshop/report.h"
#include "workshop/sheet.h"

namespace qv::workshop {
namespace {

// Command-line settings, with the defaults that hold when an option is not given. All subcommands
// write into the same object.
struct Options {
  std::string designs = QV_SOURCE_DIR "/tools/workshop/designs";
  std::string levels = QV_SOURCE_DIR "/assets/levels";
  std::vector<std::string> prefixes;
  int jobs = 4;
  int difficulty = DifficultyCode::Hard;

  std::vector<BoardId> Boards() const {
    std::vector<BoardId> boards = AllBoards();
    std::erase_if(boards, [&](BoardId id) {
      const auto names = [&](const std::string& prefix) { return id.Name().starts_with(prefix); };
      // Without prefixes nothing is erased. Otherwise a board stays if its name begins with at
      // least one of them, so a board named by two prefixes still appears once.
      return !prefixes.empty() && std::ranges::none_of(prefixes, names);
    });
    return boards;
  }
};

// Calls `work` with the index of each board. One that fails is reported, and the rest go on.
bool ForEach(const std::vector<BoardId>& boards, int jobs, auto work) {
  // The workers share this counter. The atomic increment hands each index to one worker, and a
  // worker stops at the first index past the end, so surplus jobs finish at once.
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> allDone = true;
  const auto worker = [&] {
    for (std::size_t i = next++; i < boards.size(); i = next++) {
      // The catch sits inside the loop because an exception that left a thread would end the whole
      // program.
      try {
        work(i);
      } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", boards[i].Name(), error.what());
        allDone = false;
      }
    }
  };
  std::vector<std::jthread> threads;
  for (int job = 0; job < jobs; ++job) threads.emplace_back(worker);
  // Destroying the jthreads joins them. This has to come before the return, which would otherwise
  // read allDone while boards are still being worked on.
  threads.clear();
  return allDone;
}

Level MakeLevel(const Designs& designs, BoardId id) {
  // A drawing wins over a recipe for the same board.
  if (designs.drawn.contains(id)) return ToLevel(designs.drawn.at(id));
  if (designs.recipes.contains(id)) return Compose(designs.recipes.at(id));
  throw std::runtime_error("it has neither a drawing nor a recipe");
}

bool Make(const Options& options) {
  // The designs are read before any thread starts, so a mistake in them stops the command before a
  // level is written. The workers then share them without changing them.
  const Designs designs = ReadDesigns(options.designs);
  const std::vector<BoardId> boards = options.Boards();
  return ForEach(boards, options.jobs, [&](std::size_t i) {
    const Level level = MakeLevel(designs, boards[i]);
    // The check comes before the save, so a board whose solution fails keeps the level file it
    // had.
    if (const auto fault = FindSolutionFault(level, boards[i])) throw std::runtime_error(*fault);
    SaveBoard(options.levels, boards[i], level);
  });
}

bool Report(const Options& options) {
  const std::vector<BoardId> boards = options.Boards();
  // Sized beforehand so that each worker fills its own slot without a lock, and the table keeps
  // the order of the boards whichever finishes first.
  std::vector<Measure> measures(boards.size());
  const bool measured = ForEach(boards, options.jobs, [&](std::size_t i) {
    measures[i] = MeasureBoard(LoadBoard(options.levels, boards[i]), boards[i]);
  });
  // One failed board would leave an empty measure among the figures, so then no table is printed.
  if (measured) fmt::print("{}", Tabulate(measures));
  return measured;
}

bool Sheet(const Options& options) {
  // There is no ForEach here: an exception from any board ends the command in Run.
  fmt::print("{}\n", DrawSheet(options.levels, options.Boards(), options.difficulty));
  return true;
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App app("Makes, measures and draws the levels of Quorvindel.");
  app.require_subcommand(1);
  const auto command = [&](const char* name, const char* purpose) {
    CLI::App* added = app.add_subcommand(name, purpose);
    added->add_option("boards", options.prefixes,
                      "Beginnings of names, such as w03 or w03l1; all if none");
    added->add_option("--levels", options.levels, "The folder of level files");
    added->add_option("-j,--jobs", options.jobs, "Boards to work on at once")
        ->check(CLI::PositiveNumber);
    return added;
  };
  CLI::App* make = command("make", "Write level files from the designs");
  CLI::App* report = command("report", "Print each world's figures");
  CLI::App* sheet = command("sheet", "Print a contact sheet as SVG");
  make->add_option("--designs", options.designs, "The folder of designs");
  sheet->add_option("--difficulty", options.difficulty, "10 easy, 20 normal or 30 hard")
      ->check(CLI::IsMember(DifficultyCode::All));
  // On a parsing error, or a request for help, this macro returns from Run with the library's exit
  // code.
  CLI11_PARSE(app, argc, argv);

  try {
    // Exactly one subcommand is required, so if neither make nor report was given it must be
    // sheet.
    return (*make ? Make : *report ? Report : Sheet)(options) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace qv::workshop

int main(int argc, char** argv) { return qv::workshop::Run(argc, argv); }
