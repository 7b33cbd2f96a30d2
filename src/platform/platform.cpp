/*
 * Finds this machine's folders, language and seed, then builds the platform's services from those
 * options and closes each frame. A damaged save and a disk that refuses writes reach both the log
 * and the display through one helper. The frame's end commits the preferences first and ticks the
 * notifications afterwards, whether or not the commit succeeded.
 */
#include "platform/platform.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

#include "platform/desktop_notifier.h"
#include "platform/log.h"

namespace qv {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string DataHome() {
  const std::string chosen = Environment("XDG_DATA_HOME");
  // An unset, empty or relative XDG_DATA_HOME does not count; only an absolute path replaces the
  // default under HOME.
  return chosen.starts_with('/') ? chosen : Environment("HOME") + "/.local/share";
}

std::filesystem::path ProgramFolder() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

// Beside the program where it was built; in its prefix's shared data once it is installed.
std::string BundleFolder() {
  const std::filesystem::path program = ProgramFolder();
  std::error_code ignored;
  // An error while looking, such as a missing folder, reads as "no", so the installed place is
  // used.
  if (std::filesystem::is_directory(program / "data", ignored)) return program / "data";
  return (program / QV_INSTALLED_BUNDLES).lexically_normal();
}

std::string SystemLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(variable);
    // "de_DE.UTF-8" gives "de", and a list such as "fr:en" gives its first entry, "fr". An empty
    // variable passes the search on to the next, while "C" or "POSIX" ends it with "en".
    const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
    if (language == "C" || language == "POSIX") break;
    if (!language.empty()) return language;
  }
  return "en";
}

std::unique_ptr<DesktopNotifier> NotifierFor(const Display& display, const std::string& bundleDir) {
  if (!display.IsOnDesktop()) return nullptr;
  return std::make_unique<DesktopNotifier>(bundleDir + "/sprites");
}

void Alert(Display& display, const std::string& message) {
  Log(LogLevel::Warning, message);
  display.ShowAlert(message);
}

}  // namespace

PlatformOptions PlatformOptions::OfThisMachine() {
  std::random_device entropy;
  return {.dataDir = DataHome() + "/quorvindel",
          .bundleDir = BundleFolder(),
          .systemLanguage = SystemLanguage(),
          .seed = std::uniform_int_distribution<std::uint64_t>()(entropy)};
}

Platform::Platform(PlatformOptions options, std::unique_ptr<Display> display,
                   std::unique_ptr<AudioDevice> audio)
    : options_(std::move(options)),
      random_(options_.seed),
      preferences_(options_.dataDir),
      display_(std::move(display)),
      audio_(std::move(audio)),
      notifications_(options_.dataDir, clock_, NotifierFor(*display_, options_.bundleDir)) {
  // This waits for the constructor's body because the alert needs the display, which is
  // initialized after the preferences.
  if (const std::string& file = preferences_.setAsideFile(); !file.empty()) {
    Alert(*display_,
          fmt::format(
              "The saved game was damaged, so a new one was begun.\nThe old file is kept as {}.",
              file));
  }
}

Platform::~Platform() = default;

std::string Platform::Version() { return QV_VERSION; }

void Platform::EndFrame() {
  const bool refused = !preferences_.Commit();
  // Keeps last frame's result, so that only a change speaks up: a hundred refused frames in a row
  // alert once, and the first good commit clears the alert.
  const bool refusedBefore = std::exchange(diskRefuses_, refused);
  if (refused && !refusedBefore) {
    Alert(*display_,
          fmt::format("Your progress cannot be saved. Is the disk full?\nMake room in {} "
                      "before you quit, and nothing will be lost.",
                      options_.dataDir));
  } else if (refusedBefore && !refused) {
    // What waited for room has been written.
    Log(LogLevel::Info, "The progress is saved again.");
    display_->ClearAlert();
  }
  notifications_.Tick();
}

}  // namespace qv
