/*
 * Sets the monkey on one seed after another until the frames asked for are used up, and prints
 * what each seed did. The exit code is a failure as soon as one fault was found.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "driver/monkey.h"

int main(int argc, char** argv) {
  // Short enough for any fault to be seen again in seconds, from the seed printed beside it.
  constexpr std::int64_t kFramesPerSeed = 25'000;
  std::uint32_t seed = 1;
  std::int64_t frames = kFramesPerSeed;
  std::string pictures;
  CLI::App commandLine("Plays Quorvindel at random and tells what breaks.", "quorvindel-monkey");
  commandLine.add_option("--seed", seed, "The first; each new profile takes the next");
  commandLine.add_option("--frames", frames, "In all")->check(CLI::PositiveNumber);
  commandLine.add_option("--pictures", pictures, "Where to picture each fault")
      ->check(CLI::ExistingDirectory);
  CLI11_PARSE(commandLine, argc, argv);

  qv::MonkeyReport all;
  // Each seed gets the full 25'000 frames whatever is left, so --frames 30000 plays two seeds and
  // up to 50'000 frames.
  for (; all.frames < frames; ++seed) {
    // Printed first, in case of a crash.
    fmt::print("seed {}: ", seed);
    // The text has no newline yet and could be lost in the buffer if the game crashed.
    std::fflush(stdout);
    const qv::MonkeyReport one = qv::RunMonkey(
        seed, kFramesPerSeed, pictures.empty() ? "" : fmt::format("{}/{}.png", pictures, seed));
    fmt::print("{} frames, {} wins, {} restarts\n", one.frames, one.wins, one.restarts);
    for (const std::string& fault : one.faults) {
      // A fault that several seeds meet is printed once, under the first of them.
      if (all.faults.insert(fault).second) fmt::print("  seed {} finds: {}\n", seed, fault);
    }
    all.frames += one.frames;
    all.wins += one.wins;
    all.restarts += one.restarts;
  }
  fmt::print("In all: {} frames, {} wins, {} restarts, {} faults\n", all.frames, all.wins,
             all.restarts, all.faults.size());
  return all.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
