// Plays the whole game with no window, on a virtual clock and a folder of its own, by the same
// events that a finger or a mouse would send. What a player could not do, it cannot do either: it
// throws std::runtime_error, which fails a test.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game.h"
#include "model/game_variables.h"
#include "platform/files.h"
#include "platform/log.h"

namespace qv {

class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  struct Options {
    PointerDevice device = PointerDevice::Touch;
    std::string systemLanguage = "en";
    bool darkMode = false;
    DisplayInfo display;
    std::uint64_t seed = 1;
    // The folder of the bundles, when it is not the machine's.
    std::string bundleDir;
    GameOptions game;
  };
  using ProfileEdit = std::function<void(Profile&)>;

  Driver();
  ~Driver();

  // Read at each start; `device` at each press.
  Options options;
  std::function<void()> afterEachFrame;

  // As the program starts: on a new folder, that is a first run. Runs one frame.
  void Start();
  // Starts with a name already given, edits the loaded profile, and waits for the title screen.
  void StartAs(const ProfileEdit& edit = nullptr);
  void Quit();
  // Quits, lets `secondsAway` pass on the wall clock, and starts again as far as the title screen.
  void Restart(double secondsAway = 0);
  // Changes scene as the game's own buttons do, and waits for the fade.
  void GoTo(std::string_view scene);

  void Frame(float seconds);
  void Frames(int count = 1);
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& done, std::string_view what, float timeout = 20);
  void WaitFor(std::string_view path);
  void WaitForScene(std::string_view scene);
  // Until the title screen is there to be tapped, with the start-up panel gone.
  void WaitForTitle();
  // Moves the wall clock, backwards too, with no frame in between.
  void SkipTime(double seconds);

  // Paths are as for Object::Find, but only active objects count.
  Object* Find(std::string_view path) const;
  Object& Get(std::string_view path) const;
  bool Shows(std::string_view path) const { return Find(path) != nullptr; }
  // The first text on or below the object.
  std::string TextOf(std::string_view path) const;
  // Whether any text on show contains this.
  bool ShowsText(std::string_view part) const;

  // Whether a press on its middle would reach it, or the button it is part of.
  bool CanTap(const Object& object) const;
  // Drags scroll views and the camera to bring it into view, as a player would, then taps it.
  void Tap(Object& object);
  void Tap(std::string_view path) { Tap(Get(path)); }
  void Reveal(Object& object);

  // Points are viewport pixels from the bottom left corner.
  static Vec2 PointOf(const Object& object) { return object.ScreenRect().center(); }
  void TapAt(Vec2 point) { Hold(point, 0); }
  void Hold(Vec2 point, float seconds);
  // Comes to rest before it lets go, unless it is a fling.
  void Drag(Vec2 from, Vec2 to, bool fling = false);
  void Press(Vec2 point) { SendPointer(InputEvent::Kind::PointerDown, point); }
  void MoveTo(Vec2 point) { SendPointer(InputEvent::Kind::PointerMove, point); }
  void Release(Vec2 point) { SendPointer(InputEvent::Kind::PointerUp, point); }
  // '\b' is backspace and '\n' is enter.
  void Type(std::string_view keys);
  void PressBack();
  // Sends it, and runs a frame.
  void Send(InputEvent event);

  void SavePicture(const std::string& file);

  Game& game() { return *game_; }
  HeadlessDisplay& display() { return *display_; }
  static GameVariables& profile() { return *GameVariables::instance; }
  const std::string& dataDir() const { return folder_.path(); }

  // The clips played since the list was last cleared, as "tick" or "song6".
  std::vector<std::string> sounds;
  bool Heard(std::string_view sound) const;
  bool Logged(std::string_view part) const;
  // Missing assets, and texts that overflowed or lacked a glyph when a tap or a picture was made.
  const std::set<std::string>& problems() const { return problems_; }
  void AuditTexts();

 private:
  void Launch();
  void SendPointer(InputEvent::Kind kind, Vec2 point);

  std::vector<std::string> log_;
  std::set<std::string> problems_;
  LogCapture capture_;
  TemporaryFolder folder_;
  std::int64_t wallClock_;  // while no game runs
  HeadlessDisplay* display_ = nullptr;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Game> game_;
  Subscription listeningToSounds_;
};

// Profiles to start as.
namespace Profiles {

// Every lesson and one-time message is behind them, and every world and level is open. The calendar
// does not open by itself until the next restart.
void Veteran(Profile& profile);

}  // namespace Profiles

// An unread item of every kind, so that every badge the screen has is up.
void PutUpEveryBadge();

}  // namespace qv
