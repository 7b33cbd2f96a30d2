/*
 * The parts that the top bar is put together from: rows at either edge, tokens to fill them,
 * bobbing arrows, numbers and a bump animation. A Row lays its children out and fits its width to
 * them, and ShrinkToFit then scales down a row that has grown longer than four tokens. Arrow and
 * Bump run on unscaled time, so they move on when game time is slowed or stopped.
 */
#include "shell/top_bar/bar_widgets.h"

#include <fmt/core.h>

#include "engine/ui/layout_group.h"

namespace qv::bar {
namespace {

constexpr float kTokenSize = 96;
constexpr float kTokenGap = 4;
constexpr float kRowMargin = 12;
constexpr float kLongestRow = 4 * kTokenSize + 3 * kTokenGap;

// Up to four tokens, 396 units, the scale is 1. Five take 5 * 96 + 4 * 4 = 496 and are scaled by
// 396 / 496, about 0.8. The max also keeps an empty row from dividing by zero.
class ShrinkToFit : public Component {
  void LateUpdate() override {
    object().Scaled(kLongestRow / std::max(kLongestRow, object().size.x));
  }
};

}  // namespace

Object& Row(Object& parent, std::string_view name, Side side) {
  const float edge = Screen::kCanvasSize.x / 2 - kRowMargin;
  const bool left = side == Side::Left;
  // Starts with no width and is pivoted on its outer edge, so it grows and shrinks towards the
  // middle of the screen while that edge stays put.
  Object& row = ui::Group(parent, name, {left ? -edge : edge, kRowLine, 0, kTokenSize})
                    .Pivoted(left ? Anchor::Left : Anchor::Right);
  row.Add<LayoutGroup>(Axis::Horizontal, kTokenGap).fitContent = true;
  row.Add<ShrinkToFit>();
  return row;
}

// Starts hidden, so whoever makes a token has to show it. The face is added before the icon, and
// both are children of the hotspot.
Token::Token(Object& row, std::string_view name, const Sprite* picture, ui::Action action)
    : object(ui::Hotspot(row, name, {0, 0, kTokenSize, kTokenSize}, std::move(action))
                 .object()
                 .Hidden()),
      face(ui::Picture(object, "Face", "ui/top_bar/token", {0, 0, kTokenSize, kTokenSize},
                       ui::kSheet)),
      icon(ui::Picture(object, "Icon", "", {0, 4, 68, 68})) {
  icon.sprite = picture;
}

Object& Arrow(const Token& token, std::string_view name, ui::ArrowTurn turn) {
  Object& arrow =
      ui::Picture(token.object, name, "ui/top_bar/arrow", {0, 66, 60, 49}, ui::kPrimary).object();
  arrow.Add<ui::GivesWayToGuide>(turn);
  auto& animator = arrow.Hidden().Add<Animator>();
  animator.Add(Clip("Bob").Key("", Property::Y, {{0, 0}, {0.35f, 12}, {0.7f, 0}}).Looping());
  animator.defaultState = "Bob";
  animator.unscaledTime = true;
  return arrow;
}

const Sprite* IconSprite(std::string_view id) { return LoadSprite(fmt::format("ui/icons/{}", id)); }

Text& Number(Object& parent, std::string_view name, ui::Box box, float size) {
  Text& text = ui::Value(parent, name, box, size);
  text.style.alignment = Anchor::Left;
  text.style.wrap = false;
  text.style.minSize = size / 3;
  return text;
}

Bump::Bump(Object& object) : animator_(object.Add<Animator>()) {
  animator_.Add(Clip("Bump").Key("", Property::Scale, {{0, 1}, {0.08f, 1.22f}, {0.25f, 1}}));
  animator_.unscaledTime = true;
}

void Bump::Play() {
  // A call during a bump is dropped, so quick changes do not keep throwing the scale back to 1. An
  // animator that is not running is left alone.
  if (animator_.isRunning() && !animator_.IsPlaying("Bump")) animator_.Restart("Bump");
}

}  // namespace qv::bar
