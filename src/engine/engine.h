// The engine's services and its frame: events, scene loads, input, Update, routines, LateUpdate,
// deletions, and the commit of the preferences. Drawing is a separate step that changes nothing.
#pragma once

#include <memory>

#include "engine/application.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/localization.h"
#include "engine/painter.h"
#include "engine/stage.h"
#include "engine/time.h"
#include "engine/ui/event_system.h"
#include "platform/platform.h"

namespace qv {

class Engine {
 public:
  // Throws FatalError when a bundle is missing or damaged.
  explicit Engine(Platform& platform);
  ~Engine();

  void Frame(float seconds);
  const DrawList& Draw(Color accent = {});

  bool isPaused() const { return paused_; }

 private:
  void Dispatch(InputEvent event);

  Platform& platform_;
  Application application_;
  Time time_;
  Input input_;
  Assets assets_;
  Localization localization_;
  AudioMixer mixer_;
  EventSystem eventSystem_;
  Painter painter_;
  std::unique_ptr<Stage> stage_;
  std::vector<InputEvent> events_;
  bool paused_ = false;
};

}  // namespace qv
