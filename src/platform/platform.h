// All that the game takes from the machine it runs on, gathered so that a test can supply its own.
// It outlives the Game, as a phone outlives its apps.
#pragma once

#include <memory>
#include <string>

#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/notification_scheduler.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/singleton.h"

namespace qv {

struct PlatformOptions {
  std::string dataDir;         // the player's files; made when it is missing
  std::string bundleDir;       // the baked bundles
  std::string systemLanguage;  // "de"
  std::uint64_t seed = 1;

  // This machine's: $XDG_DATA_HOME/quorvindel, "data" beside the program, its locale, a fresh seed.
  static PlatformOptions OfThisMachine();
};

class Platform : public Singleton<Platform> {
 public:
  Platform(PlatformOptions options, std::unique_ptr<Display> display,
           std::unique_ptr<AudioDevice> audio = std::make_unique<AudioDevice>());
  ~Platform();

  static std::string Version();

  const PlatformOptions& options() const { return options_; }
  Display& display() { return *display_; }
  AudioDevice& audio() { return *audio_; }
  NotificationScheduler& notifications() { return notifications_; }

  // Commits the frame's preferences, and tells the player once when the disk refuses them. Also
  // shows the notifications that are due, so it is called in the background too.
  void EndFrame();

 private:
  PlatformOptions options_;
  Clock clock_;
  Random random_;
  Preferences preferences_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<AudioDevice> audio_;
  NotificationScheduler notifications_;
  bool diskRefuses_ = false;
};

}  // namespace qv
