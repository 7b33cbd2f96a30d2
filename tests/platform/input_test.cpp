/*
 * Feeds made-up SDL events to an InputTranslator and checks which game events come out. Small
 * builders make one SDL event apiece. Feed passes a batch through the translator and returns the
 * kinds of what came out, while out_ keeps the whole events for checks of device and position. The
 * translator lives as long as its test, so a press left open in one batch would still be open in
 * the next.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/input_translator.h"
#include "platform/letterbox.h"

namespace qv {
namespace {

using enum InputEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

SDL_Event Button(Uint32 type, int x = 500, int y = 200, Uint32 mouse = 0) {
  return {.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, SDL_TouchID screen = 1) {
  return {.tfinger = {.type = type, .touchId = screen, .fingerId = finger, .x = 0.5f, .y = 0.25f}};
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
  return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = key}}};
}

SDL_Event WindowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

// A wide window on a screen of double density: the game fills pixels 550 to 1450 of 2000.
class InputTest : public testing::Test {
 protected:
  InputTest() { input_.SetWindow({1000, 800}, {2000, 1600}); }

  std::vector<InputEvent::Kind> Feed(std::initializer_list<SDL_Event> events) {
    out_.clear();
    for (const SDL_Event& event : events) input_.Translate(event, out_);
    std::vector<InputEvent::Kind> kinds;
    for (const InputEvent& event : out_) kinds.push_back(event.kind);
    return kinds;
  }

  InputTranslator input_;
  std::vector<InputEvent> out_;
};

TEST(LetterboxTest, CentresAnUprightScreenInAnyWindow) {
  EXPECT_EQ(Letterbox({540, 960}), (Rect{{0, 0}, {540, 960}}));
  // The height decides here: 1080 * 9 / 16 is 607.5 wide, with 656.25 to its left. Both edges,
  // 656.25 and 1263.75, lose their fraction.
  EXPECT_EQ(Letterbox({1920, 1080}), (Rect{{656, 0}, {1263, 1080}}));
  EXPECT_EQ(Letterbox({450, 1000}), (Rect{{0, 100}, {450, 900}}));
  EXPECT_GT(Letterbox({0, 0}).size().x, 0);
  EXPECT_EQ(WindowSizeFor({1920, 1080}), Vec2(540, 960));
  EXPECT_EQ(WindowSizeFor({500, 2000}), Vec2(450, 800));
}

TEST_F(InputTest, BothDevicesReportViewportPixelsFromTheBottomLeft) {
  Feed({Button(SDL_MOUSEBUTTONDOWN), Button(SDL_MOUSEBUTTONUP), Finger(SDL_FINGERDOWN, 9)});
  ASSERT_EQ(out_.size(), 3u);
  EXPECT_EQ(out_[0].device, PointerDevice::Mouse);
  EXPECT_EQ(out_[2].device, PointerDevice::Touch);
  // Window point (500, 200) is pixel (1000, 400) at double density. Less the left bar of 550 that
  // is x = 450, and counted from the bottom y = 1600 - 400 = 1200. The finger's 0.5 and 0.25 of
  // the window name the same pixel.
  for (const InputEvent& event : out_) EXPECT_EQ(event.position, Vec2(450, 1200));
}

TEST_F(InputTest, APressBelongsToOneDevice) {
  // SDL can mimic a mouse from touches and a touch from the mouse. Those copies carry these
  // special ids and must be dropped, or one press would count twice.
  EXPECT_THAT(Feed({Button(SDL_MOUSEBUTTONDOWN, 500, 200, SDL_TOUCH_MOUSEID),
                    Finger(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID)}),
              IsEmpty());
  EXPECT_THAT(
      Feed({Finger(SDL_FINGERDOWN, 0), Button(SDL_MOUSEBUTTONDOWN), Finger(SDL_FINGERDOWN, 1),
            Finger(SDL_FINGERUP, 0), Finger(SDL_FINGERUP, 1), Button(SDL_MOUSEBUTTONUP)}),
      ElementsAre(PointerDown, PointerDown, PointerUp, PointerUp));
  for (const InputEvent& event : out_) EXPECT_EQ(event.device, PointerDevice::Touch);
  // A finger that lands during a mouse press stays ignored after the button is up, so its motion
  // and lift give nothing.
  EXPECT_THAT(
      Feed({Button(SDL_MOUSEBUTTONDOWN), Finger(SDL_FINGERDOWN, 0), Button(SDL_MOUSEBUTTONUP),
            Finger(SDL_FINGERMOTION, 0), Finger(SDL_FINGERUP, 0)}),
      ElementsAre(PointerDown, PointerUp));
}

TEST_F(InputTest, APressMayEndOnTheBarsButNotBeginThere) {
  // x = 10 is pixel 20, on the left bar. The release inside the game then has no press to end.
  EXPECT_THAT(Feed({Button(SDL_MOUSEBUTTONDOWN, 10), Button(SDL_MOUSEBUTTONUP)}), IsEmpty());
  EXPECT_THAT(Feed({Button(SDL_MOUSEBUTTONDOWN), Button(SDL_MOUSEBUTTONUP, 10)}),
              ElementsAre(PointerDown, PointerUp));
}

TEST_F(InputTest, MinimisingCancelsThePressAndPausesOnce) {
  // Losing the focus already cancels the press, so the later button-up gives nothing. Hidden and
  // minimized together make one pause, shown and restored one resume, and the first "shown" none,
  // as nothing was paused.
  EXPECT_THAT(Feed({WindowEvent(SDL_WINDOWEVENT_SHOWN), Button(SDL_MOUSEBUTTONDOWN),
                    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Button(SDL_MOUSEBUTTONUP),
                    WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                    WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_RESTORED)}),
              ElementsAre(PointerDown, PointerCancel, FocusLost, Paused, Resumed));
}

TEST_F(InputTest, BackspaceRepeatsAndEscapeDoesNot) {
  EXPECT_THAT(Feed({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE, true),
                    Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_BACKSPACE),
                    Key(SDL_KEYDOWN, SDLK_BACKSPACE, true), Key(SDL_KEYUP, SDLK_BACKSPACE)}),
              ElementsAre(BackDown, BackUp, Backspace, Backspace));
}

TEST_F(InputTest, TheCloseButtonIsAQuestionAndOnlyTheSystemsEndIsAQuit) {
  EXPECT_THAT(Feed({WindowEvent(SDL_WINDOWEVENT_CLOSE), {.quit = {.type = SDL_QUIT}}}),
              ElementsAre(CloseRequested, Terminated));
}

}  // namespace
}  // namespace qv
