/*
 * A display without a screen: events are pushed in by the caller and handed out by the next
 * PollEvents, and a frame is drawn only when Capture asks for its pixels. The window and its
 * renderer are made at the first Capture and reused afterwards, so a run that captures nothing
 * never starts SDL's video.
 */
#include "platform/display.h"
#include "platform/log.h"
#include "platform/renderer.h"

namespace qv {
namespace {

// A video subsystem that did not start and a window that could not be made both end in the same
// FatalError.
OwnedWindow CreateOffscreenWindow(const Subsystem& video, glm::ivec2 size) {
  OwnedWindow window(video.running() ? SDL_CreateWindow("", 0, 0, size.x, size.y, 0) : nullptr);
  if (!window) throw FatalError(fmt::format("Cannot draw off the screen: {}.", SDL_GetError()));
  return window;
}

}  // namespace

// The window needs the video subsystem and the renderer needs the window, so they are declared in
// that order and torn down in reverse.
struct HeadlessDisplay::Offscreen {
  explicit Offscreen(Vec2 size)
      : window(CreateOffscreenWindow(video, size)), renderer(window.get(), false) {}

  Subsystem video{SDL_INIT_VIDEO};
  OwnedWindow window;
  Renderer renderer;
};

HeadlessDisplay::HeadlessDisplay(DisplayInfo info) : info_(info) {}

HeadlessDisplay::~HeadlessDisplay() = default;

void HeadlessDisplay::Push(InputEvent event) { pending_.push_back(std::move(event)); }

void HeadlessDisplay::PollEvents(std::vector<InputEvent>& events) {
  for (InputEvent& event : pending_) events.push_back(std::move(event));
  pending_.clear();
}

Bitmap HeadlessDisplay::Capture(const DrawList& frame) {
  if (!offscreen_) {
    // The driver is chosen when the video subsystem starts, so the hints must precede Offscreen.
    // The override priority also beats an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // or a test could not be interrupted
    offscreen_ = std::make_unique<Offscreen>(info_.viewport);
  }
  Renderer& renderer = offscreen_->renderer;
  renderer.ReleaseUnusedTextures(frame);
  renderer.Draw(frame, {{0, 0}, info_.viewport});
  return renderer.ReadPixels();
}

}  // namespace qv
