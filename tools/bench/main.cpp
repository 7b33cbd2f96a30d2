// quorvindel-bench [GROUP...] prints how fast and how small the game is, beside the targets.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/figures.h"

namespace qv {
namespace {

constexpr char kRow[] = "{:<66}{:>10}{:>9} {:<3}{}\n";

struct Group {
  std::string_view name;
  void (*measure)();
};
constexpr Group kGroups[] = {{"frames", MeasureFrames}, {"allocations", MeasureAllocations},
                             {"scenes", MeasureScenes}, {"start", MeasureStart},
                             {"memory", MeasureMemory}, {"processor", MeasureProcessorUse}};

// In a process of its own, so that no group's memory or threads count in the next one's figures.
bool Run(const Group& group) {
  fmt::print("\n");
  // The child inherits a copy of whatever stdout still buffers, so an unflushed blank line or
  // table row would be printed a second time when the child exits.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    try {
      group.measure();
    } catch (const std::exception& error) {
      fmt::print(stderr, "Cannot measure {}: {}\n", group.name, error.what());
      std::exit(EXIT_FAILURE);
    }
    // Exiting here keeps the child from returning into the loop in main(), where it would go on to
    // measure the remaining groups itself. std::exit also flushes the rows it printed.
    std::exit(EXIT_SUCCESS);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && status == 0;
}

std::string Rounded(double value) {
  // Whole values and those from 100 up lose their decimals: 5 gives "5", 3.14159 gives "3.14" and
  // 123.4 gives "123".
  return fmt::format("{:.{}f}", value, value == std::round(value) || value >= 100 ? 0 : 2);
}

}  // namespace

void PrintFigure(std::string_view what, double measured, std::optional<double> target,
                 std::string_view unit) {
  // The comparison uses the unrounded value, so 100.4 against a target of 100 prints as "100" and
  // still counts as missed. Meeting the target exactly is a pass.
  fmt::print(kRow, what, Rounded(measured), target ? Rounded(*target) : "", unit,
             target && measured > *target ? "  MISSED" : "");
  std::fflush(stdout);
}

}  // namespace qv

int main(int argc, char** argv) {
  std::vector<qv::Group> chosen;
  for (int i = 1; i < argc; ++i) {
    const auto group = std::ranges::find(qv::kGroups, argv[i], &qv::Group::name);
    if (group == std::end(qv::kGroups)) {
      fmt::print(stderr, "Usage: quorvindel-bench [GROUP...]\nThe groups are:\n");
      for (const qv::Group& known : qv::kGroups) fmt::print(stderr, "  {}\n", known.name);
      return EXIT_FAILURE;
    }
    chosen.push_back(*group);
  }
  if (chosen.empty()) chosen.assign(std::begin(qv::kGroups), std::end(qv::kGroups));

  fmt::print(qv::kRow, "", "measured", "target", "", "");
  bool measuredAll = true;
  // Unlike &&, &= still calls Run after an earlier group has failed, so one failure costs only
  // that group's figures and the exit code.
  for (const qv::Group& group : chosen) measuredAll &= qv::Run(group);
  return measuredAll ? EXIT_SUCCESS : EXIT_FAILURE;
}
