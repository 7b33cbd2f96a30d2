/*
 * Visits the chosen stops in light and in dark mode, with a new Tour for each visit. Problems are
 * gathered in a set, so one that turns up in several visits is printed once, and a single problem
 * makes the exit code a failure.
 */
#include <CLI/CLI.hpp>
#include <filesystem>

#include "tour/tour.h"

int main(int argc, char** argv) {
  std::string folder;
  std::string language = "en";
  std::string only;
  std::string theme = "both";
  float width = 540;

  CLI::App commandLine("Writes a picture of every screen of Quorvindel.", "quorvindel-tour");
  // Exactly one of the two must be given. The flag stores nothing: without DIR the folder stays
  // empty, and no directory is made.
  auto* output = commandLine.add_option_group("Output")->require_option(1);
  output->add_option("DIR", folder, "Where the pictures go");
  output->add_flag("--no-pictures")
      ->description("Only report missing assets and texts that do not fit");
  commandLine.add_option("--language", language, "en, de, es, fr, pt, ro or ru");
  commandLine.add_option("--only", only, "Only the stops whose name begins so");
  commandLine.add_option("--theme", theme)->check(CLI::IsMember({"light", "dark", "both"}));
  commandLine.add_option("--width", width, "In pixels")->check(CLI::Range(180, 2160));
  CLI11_PARSE(commandLine, argc, argv);
  if (!folder.empty()) std::filesystem::create_directories(folder);

  std::set<std::string> problems;
  for (const qv::TourStop* stop : qv::TourStop::All()) {
    for (const bool dark : {false, true}) {
      // Without --only the prefix is empty and fits every name. With --theme light the dark round
      // is skipped, and the other way about.
      if (!stop->name.starts_with(only) || theme == (dark ? "light" : "dark")) continue;
      qv::Tour tour(folder);
      tour.options.systemLanguage = language;
      tour.options.darkMode = dark;
      // Upright 9 to 16: a width of 540 gives a height of 960, and 1000 gives 1778 after rounding.
      tour.options.display.viewport = {width, std::round(width * 16 / 9)};
      try {
        // A stop that throws ends there, but what its Tour noted up to then is still collected and
        // the next stop runs.
        stop->visit(tour);
      } catch (const std::runtime_error& error) {
        problems.insert(stop->name + ": " + error.what());
      }
      for (const std::string& problem : tour.problems()) problems.insert(problem);
    }
  }
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
