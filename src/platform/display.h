// The game's screen and what the player does to it: a letterboxed portrait viewport in a window,
// or its stand-in with no window at all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/draw_list.h"

namespace qv {

enum class PointerDevice { Mouse, Touch };

struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,  // of a mouse, also with no button down
    PointerUp,
    PointerCancel,
    Wheel,
    BackDown,
    BackUp,
    Text,
    Backspace,
    Enter,
    Paused,
    Resumed,
    FocusGained,
    FocusLost,
    CloseRequested,  // the window's close button
    Terminated,      // the system ends the game: a signal, or the desktop logging out
  };

  Kind kind;
  PointerDevice device = PointerDevice::Mouse;
  std::int64_t finger = 0;
  Vec2 position{0, 0};  // viewport pixels from the bottom left corner
  float wheel = 0;      // notches, positive away from the player
  std::string text;     // UTF-8
};

struct DisplayInfo {
  Vec2 viewport{1080, 1920};  // pixels
  int maxTextureSize = 16384;
  int refreshRate = 60;
  // Refreshes of the display that a shown frame waits for: 0 when it waits for none.
  int verticalSync = 0;
};

class Display {
 public:
  virtual ~Display() = default;

  virtual const DisplayInfo& info() const = 0;
  // Appends what happened since the last call.
  virtual void PollEvents(std::vector<InputEvent>& events) = 0;
  // Shows a frame, unless it looks like the last one or nobody can see it.
  virtual void Present(const DrawList& frame) = 0;
  // Sleeps until the next frame is due, and returns the seconds since the last one.
  virtual float WaitForFrame() = 0;

  // While the screen is covered and a new scene comes in behind the cover, a frame may be held
  // back until its pictures are decoded, the one before staying on the screen meanwhile.
  virtual void LetPicturesLag(bool on) { picturesMayLag_ = on; }
  // True while the last frame presented is held back for its pictures.
  virtual bool IsWaitingForPictures() const { return false; }

  // False for a stand-in, whose game must leave the desktop alone.
  virtual bool IsOnDesktop() const { return false; }
  virtual void SetTextInput(bool /*on*/) {}
  virtual void SetIcon(const Bitmap& /*icon*/) {}
  // Tells the player of trouble outside the game, such as a full disk. The window's title keeps
  // its first line until the trouble is over.
  virtual void ShowAlert(const std::string& /*message*/) {}
  virtual void ClearAlert() {}

 protected:
  bool picturesMayLag_ = false;
};

// Throws FatalError when there is no display to open it on.
std::unique_ptr<Display> OpenWindow(const std::string& title);

// For main(): prints why the game has stopped, and shows it in a box to a player with no terminal.
void ShowFatalError(const std::string& message);

// A desktop's message box is as wide as its longest line, so a box's text is broken into lines of
// at most `columns` letters: at spaces, and a word longer than that after a '/' where it has one.
std::string BreakIntoLines(std::string_view text, std::size_t columns);

// A display for tests and tools: events are pushed into it, and frames are drawn only on request.
class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(DisplayInfo info = {});
  ~HeadlessDisplay() override;

  void Push(InputEvent event);
  // Draws a frame exactly as a window would.
  Bitmap Capture(const DrawList& frame);
  const std::vector<std::string>& alerts() const { return alerts_; }
  // What a window's title would still say: the first line of the last alert, until it is cleared.
  const std::string& titleAlert() const { return titleAlert_; }
  // Frames that may lag are held back, as a window's are while their pictures are decoded.
  void HoldPictures(bool held) { holdsPictures_ = held; }
  bool IsWaitingForPictures() const override { return picturesMayLag_ && holdsPictures_; }

  const DisplayInfo& info() const override { return info_; }
  void PollEvents(std::vector<InputEvent>& events) override;
  void Present(const DrawList&) override {}
  float WaitForFrame() override { return 1.0f / static_cast<float>(info_.refreshRate); }
  void ShowAlert(const std::string& message) override {
    alerts_.push_back(message);
    titleAlert_ = message.substr(0, message.find('\n'));
  }
  void ClearAlert() override { titleAlert_.clear(); }

 private:
  struct Offscreen;

  DisplayInfo info_;
  std::vector<InputEvent> pending_;
  std::vector<std::string> alerts_;
  std::string titleAlert_;
  std::unique_ptr<Offscreen> offscreen_;
  bool holdsPictures_ = false;
};

}  // namespace qv
