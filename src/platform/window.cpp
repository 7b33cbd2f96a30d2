#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/input_translator.h"
#include "platform/letterbox.h"
#include "platform/log.h"
#include "platform/renderer.h"

namespace qv {
namespace {

using Ticks = std::chrono::steady_clock;

constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr int kHiddenFrameRate = 20;
// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;
// Up to this share of the screen, patching the last frame costs less than drawing a new one.
constexpr float kSmallChange = 0.5f;

float AreaOf(const Rect& rect) { return rect.size().x * rect.size().y; }

// In the box's own small font, a line of these fits on the smallest laptop with room to spare.
constexpr std::size_t kBoxColumns = 64;

// A box waits for a click, and nobody is there to give one on a bare X server.
void ShowBoxOnDesktop(Uint32 kind, const std::string& message, SDL_Window* parent) {
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  if (!desktop || !*desktop) return;
  SDL_ShowSimpleMessageBox(kind, "Quorvindel", BreakIntoLines(message, kBoxColumns).c_str(),
                           parent);
}

bool ContinuesALetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::size_t LettersIn(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, std::not_fn(ContinuesALetter)));
}

// Where the first `columns` letters of a word end, or just after a '/' among them.
std::size_t CutOf(std::string_view word, std::size_t columns) {
  std::size_t end = 0;
  for (std::size_t letters = 0; end < word.size(); ++end) {
    if (!ContinuesALetter(word[end]) && letters++ == columns) break;
  }
  const std::size_t slash = word.substr(0, end).rfind('/');
  return slash != word.npos && slash > 0 ? slash + 1 : end;
}

// With no display, SDL settles for a driver that shows nothing.
bool FellBackToNoScreen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

OwnedWindow CreateWindow(const Subsystem& video, const std::string& title) {
  if (!video.running() || FellBackToNoScreen()) {
    throw FatalError("There is no display to open a window on. Start Quorvindel from a desktop.");
  }
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const glm::ivec2 size(WindowSizeFor(Vec2(desktop.w, desktop.h)));

  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  for (const Uint32 flags : {kFlags | SDL_WINDOW_OPENGL, kFlags}) {
    OwnedWindow window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (window) return window;
  }
  throw FatalError(fmt::format("Cannot open a window: {}.", SDL_GetError()));
}

class Window final : public Display {
 public:
  explicit Window(const std::string& title)
      : title_(title), window_(CreateWindow(video_, title)), renderer_(window_.get(), true) {
    info_.maxTextureSize = renderer_.MaxTextureSize();
    info_.verticalSync = renderer_.SyncsToDisplay() ? 1 : 0;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_StopTextInput();
    SDL_ShowWindow(window_.get());
    Measure();
  }

  const DisplayInfo& info() const override { return info_; }
  bool IsOnDesktop() const override { return true; }

  void PollEvents(std::vector<InputEvent>& events) override {
    if (std::exchange(interrupted_, false)) input_.CancelPresses(events);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_WINDOWEVENT) Measure();
      input_.Translate(event, events);
    }
  }

  void Present(const DrawList& frame) override {
    renderer_.ReleaseUnusedTextures(frame);
    // Behind a cover, a frame does not wait for its pictures: the one before stays on the screen
    // until they are in, also those of what the cover hides.
    waitsForPictures_ = picturesMayLag_ && !renderer_.LoadWithoutWaiting(frame, viewport_);
    if (waitsForPictures_ || input_.paused() || (!stale_ && frame == shown_)) return;
    const std::optional<Rect> changed = stale_ ? std::nullopt : ChangedArea(shown_, frame);
    if (changed && AreaOf(*changed) < kSmallChange * AreaOf(viewport_)) {
      renderer_.DrawChange(frame, viewport_, *changed);
    } else {
      renderer_.Draw(frame, viewport_);
    }
    renderer_.Show();
    shown_ = frame;
    stale_ = false;
    drewFrame_ = true;
  }

  float WaitForFrame() override {
    // Drawn frames aim a little early, so that vertical sync sets the pace where there is any.
    const int visibleRate = info_.refreshRate + (std::exchange(drewFrame_, false) ? 1 : 0);
    const int rate = input_.paused() ? kHiddenFrameRate : visibleRate;
    due_ = std::max(due_ + Ticks::duration(std::chrono::seconds(1)) / rate, Ticks::now());
    std::this_thread::sleep_until(due_);

    const Ticks::time_point now = Ticks::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame_, now);
    return std::min(elapsed.count(), kLongestFrame);
  }

  bool IsWaitingForPictures() const override { return waitsForPictures_; }

  void SetTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

  void SetIcon(const Bitmap& icon) override {
    const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(icon.pixels.data()), icon.width, icon.height, 32,
        icon.width * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
  }

  void ShowAlert(const std::string& message) override {
    SDL_SetWindowTitle(window_.get(),
                       (title_ + ": " + message.substr(0, message.find('\n'))).c_str());
    ShowBoxOnDesktop(SDL_MESSAGEBOX_WARNING, message, window_.get());
    interrupted_ = true;
  }

  void ClearAlert() override { SDL_SetWindowTitle(window_.get(), title_.c_str()); }

 private:
  // Any window event may mean a new size, another monitor or a spoilt picture.
  void Measure() {
    glm::ivec2 units;
    SDL_GetWindowSize(window_.get(), &units.x, &units.y);
    const Vec2 pixels = renderer_.OutputSize();
    input_.SetWindow(units, pixels);
    viewport_ = Letterbox(pixels);
    info_.viewport = viewport_.size();

    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    info_.refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : DisplayInfo().refreshRate;
    stale_ = true;
  }

  std::string title_;
  Subsystem video_{SDL_INIT_VIDEO};
  OwnedWindow window_;
  Renderer renderer_;
  InputTranslator input_;
  DisplayInfo info_;
  Rect viewport_;
  DrawList shown_;  // only compared: its textures may be gone
  bool stale_ = true;
  bool drewFrame_ = false;
  bool interrupted_ = false;
  bool waitsForPictures_ = false;
  Ticks::time_point lastFrame_ = Ticks::now();
  Ticks::time_point due_ = lastFrame_;
};

}  // namespace

std::unique_ptr<Display> OpenWindow(const std::string& title) {
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The close button is a question for the game to answer; only the system's end is a quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  return std::make_unique<Window>(title);
}

std::string BreakIntoLines(std::string_view text, std::size_t columns) {
  columns = std::max<std::size_t>(columns, 1);
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t newline = std::min(text.find('\n', start), text.size());
    std::string_view paragraph = text.substr(start, newline - start);
    start = newline + 1;
    std::string line;
    while (!paragraph.empty()) {
      const std::size_t space = std::min(paragraph.find(' '), paragraph.size());
      std::string_view word = paragraph.substr(0, space);
      paragraph.remove_prefix(std::min(space + 1, paragraph.size()));
      if (word.empty()) continue;
      if (!line.empty() && LettersIn(line) + 1 + LettersIn(word) > columns) {
        lines.push_back(std::exchange(line, {}));
      }
      for (std::size_t cut; LettersIn(word) > columns; word.remove_prefix(cut)) {
        if (!line.empty()) lines.push_back(std::exchange(line, {}));
        cut = CutOf(word, columns);
        lines.emplace_back(word.substr(0, cut));
      }
      if (!line.empty()) line += ' ';
      line += word;
    }
    lines.push_back(std::move(line));
  }
  std::string broken = std::move(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) broken += '\n' + lines[i];
  return broken;
}

void ShowFatalError(const std::string& message) {
  fmt::print(stderr, "quorvindel: {}\n", message);
  if (!isatty(STDERR_FILENO)) ShowBoxOnDesktop(SDL_MESSAGEBOX_ERROR, message, nullptr);
}

}  // namespace qv
