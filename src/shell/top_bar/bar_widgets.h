// What the parts of the top bar are made of: the rows that hang below it, the round buttons in
// them, their first-time arrows, and the bump that tells of a change.
#pragma once

#include "engine/animator.h"
#include "shell/top_bar/options_controller.h"
#include "shell/ui.h"

namespace qv::bar {

// The middle of the bar's own buttons, and of the rows below it.
inline constexpr float kLine = 882;
inline constexpr float kRowLine = 720;

// A button's action: an operation of the bar's front.
inline ui::Action Does(void (OptionsController::*operation)()) {
  return [operation] { (OptionsController::instance->*operation)(); };
}

enum class Side { Left, Right };

// Lines its active children up against one edge of the screen. It shrinks before it would reach
// the clock in the middle.
Object& Row(Object& parent, std::string_view name, Side side);

// A round button, hidden at first.
struct Token {
  Token(Object& row, std::string_view name, const Sprite* picture, ui::Action action);

  Object& object;
  Image& face;
  Image& icon;
};

// Bobs above a token, and hides with it. Hidden at first.
Object& Arrow(const Token& token, std::string_view name, ui::ArrowTurn turn);

const Sprite* IconSprite(std::string_view id);

// A one-line number that starts at the left of its box and shrinks to fit it.
Text& Number(Object& parent, std::string_view name, ui::Box box, float size);

// Swells an object for a moment.
class Bump {
 public:
  explicit Bump(Object& object);

  void Play();

 private:
  Animator& animator_;
};

}  // namespace qv::bar
