/*
 * Owns the engine's services and drives them through one frame. Frame polls the platform's events
 * and gives each to Dispatch, which queues it for input and acts at once on pausing, focus and
 * closing. Unless paused, it then advances time and input before the stage and the event system
 * run, so both work with this frame's pointer. Draw is called separately and paints the stage as
 * it stands.
 */
#include "engine/engine.h"

#include "engine/camera.h"

namespace qv {

Engine::Engine(Platform& platform)
    : platform_(platform),
      assets_(platform.options().bundleDir + "/sprites"),
      localization_(assets_.bundle()),
      mixer_(platform.audio(), platform.options().bundleDir + "/songs_installed"),
      painter_(assets_.font()),
      stage_(std::make_unique<Stage>()) {}

Engine::~Engine() {
  Application::Quitting.Raise();
  // Deletes the objects while the services they use still exist, and ahead of the last EndFrame.
  stage_.reset();
  platform_.EndFrame();
}

void Engine::Frame(float seconds) {
  events_.clear();
  platform_.display().PollEvents(events_);
  for (InputEvent& event : events_) Dispatch(std::move(event));

  if (!paused_) {
    time_.Advance(seconds);
    input_.Advance();
    stage_->BeginFrame();
    eventSystem_.Dispatch();
    stage_->FinishFrame();
  }
  // Runs on paused frames too.
  platform_.EndFrame();
}

const DrawList& Engine::Draw(Color accent) {
  painter_.accentColor = accent;
  return painter_.Paint(*stage_,
                        Camera::instance ? Camera::instance->backgroundColor : Color{0, 0, 0});
}

void Engine::Dispatch(InputEvent event) {
  using Kind = InputEvent::Kind;
  // Copied out first, because the event is moved into the input queue on the next line.
  const Kind kind = event.kind;
  input_.Push(std::move(event));
  // Looks for Resumed while paused and for Paused otherwise, so a repeated event does not flip the
  // state back or raise Paused twice.
  if (kind == (paused_ ? Kind::Resumed : Kind::Paused)) {
    paused_ = !paused_;
    platform_.audio().SetPaused(paused_);
    Application::Paused.Raise(paused_);
  } else if (kind == Kind::FocusGained || kind == Kind::FocusLost) {
    platform_.notifications().SetInBackground(kind == Kind::FocusLost);
    Application::FocusChanged.Raise(kind == Kind::FocusGained);
  } else if (kind == Kind::CloseRequested) {
    Application::CloseRequested.Raise();
  } else if (kind == Kind::Terminated) {
    Application::Terminated.Raise();
    Application::Quit();
  }
}

}  // namespace qv
