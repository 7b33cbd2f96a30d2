/*
 * Reads the command line, builds the platform and the game on it, and plays until the player
 * quits, turning a fatal error into a message and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "platform/log.h"

int main(int argc, char** argv) {
  qv::PlatformOptions machine = qv::PlatformOptions::OfThisMachine();
  qv::GameOptions options;

  CLI::App commandLine("Quorvindel, a puzzle of bombs in eleven worlds.", "quorvindel");
  commandLine.set_version_flag("--version", "Quorvindel " + qv::Platform::Version());
  commandLine.add_option("--data-dir", machine.dataDir, "Where progress and settings are kept")
      ->type_name("DIR")
      ->capture_default_str();
  commandLine.add_flag("--editor", options.editor, "Open the level editor");
  // The macro returns from main by itself on --help, --version or a bad argument, before a window
  // is opened.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    qv::Platform platform(machine, qv::OpenWindow("Quorvindel"), qv::OpenAudioDevice());
    // The game is a temporary, destroyed at the end of this statement and so before the platform
    // it refers to.
    qv::Game(platform, options).Run();
  } catch (const qv::FatalError& error) {
    qv::ShowFatalError(error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
