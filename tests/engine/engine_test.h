// An engine with no game in it, on a headless platform.
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "platform/files.h"

namespace qv {

// Gives each test a fresh engine and data folder. Time moves in fixed steps of 1/60 s, so a test
// can count frames: 30 are half a second.
class EngineTest : public testing::Test {
 protected:
  using Kind = InputEvent::Kind;

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0f / 60);
  }
  void Push(InputEvent event) { static_cast<HeadlessDisplay&>(platform.display()).Push(event); }
  // The point is on the canvas, from its middle.
  void Touch(Kind kind, Vec2 point, int finger = 0) {
    Push({kind, PointerDevice::Touch, finger, Screen::FromCanvas().Point(point)});
    Frames();
  }
  void Tap(Vec2 point) {
    Touch(Kind::PointerDown, point);
    Touch(Kind::PointerUp, point);
  }
  // Takes twelve frames: the press, ten even moves and the release. The last move already lands on
  // the end point.
  void Swipe(Vec2 from, Vec2 to) {
    Touch(Kind::PointerDown, from);
    for (int step = 1; step <= 10; ++step) Touch(Kind::PointerMove, Lerp(from, to, step / 10.0f));
    Touch(Kind::PointerUp, to);
  }
  static Stage& stage() { return *Stage::instance; }
  static Object& scene() { return stage().mainScene(); }

  PlatformOptions Options() const {
    PlatformOptions options = PlatformOptions::OfThisMachine();
    options.dataDir = folder.path();
    return options;
  }

  // The order of these members matters. Options reads the folder while the platform is built, and
  // the engine needs the platform. Destruction runs in reverse, so the log outlives components
  // that write to it as the engine shuts down.
  std::vector<std::string> log;
  TemporaryFolder folder;
  Platform platform{Options(), std::make_unique<HeadlessDisplay>()};
  Engine engine{platform};
};

}  // namespace qv
