// The pieces that every screen is built from, so that they all look alike. Each adds a named child
// to `parent` and returns the component one would want to keep. Boxes are in canvas units, from the
// middle of the parent, with y up.
#pragma once

#include <functional>
#include <string_view>

#include "engine/clip.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/canvas_order.h"
#include "shell/colorizer.h"

namespace qv::ui {

using Action = std::function<void()>;

struct Box {
  float x = 0, y = 0, width = 0, height = 0;
};

// Panels, bars and cards: lighter than the ground, and fit to carry ink in both themes.
inline constexpr Tint kSheet{ColorCode::Panel, ColorCode::Theme};
// The one button of a screen that the player most likely wants.
inline constexpr Tint kPrimary{ColorCode::Yellow};

// The top bar covers the canvas from here up; its status icons hang about 110 lower.
inline constexpr float kTopBarEdge = 790;
// The highest that the bubble of a held rack rises, at the height of its pop.
inline constexpr float kRackBubbleTop = -505;
// How long a dialog takes to go.
inline constexpr float kDialogGoingSeconds = 0.4f;
// Taps on what has this tag never reach the board or the map under it.
inline constexpr char kButtonTag[] = "UIButton";

Object& Group(Object& parent, std::string_view name, Box box = {});
// An empty sprite name gives a plain rectangle.
Image& Picture(Object& parent, std::string_view name, std::string_view sprite, Box box,
               Tint tint = ColorCode::Theme);
// `icon` is an id of ui/icons.
Image& Icon(Object& parent, std::string_view name, std::string_view icon, Vec2 at, float size = 80,
            Tint tint = ColorCode::Theme);
void Recolor(Graphic& graphic, Tint tint);

// The text of a key, in whatever the language is.
Text& Label(Object& parent, std::string_view name, std::string_view key, Box box, float size,
            Tint tint = ColorCode::Text);
// A text for the code to fill.
Text& Value(Object& parent, std::string_view name, Box box, float size,
            Tint tint = ColorCode::Text);
// Gives a Label, or a TextButton's caption, another key.
void Relabel(Object& label, std::string_view key);

// A button with no look of its own. Its touch area is never less than 96 units each way.
Button& Hotspot(Object& parent, std::string_view name, Box box, Action action);
// A blank key, to put things on. Its face is the child "Face".
Button& Key(Object& parent, std::string_view name, Box box, Action action,
            Tint tint = ColorCode::Theme);
// A key with the child "Icon".
Button& IconButton(Object& parent, std::string_view name, std::string_view icon, Vec2 at,
                   Action action, Tint tint = ColorCode::Theme);
// A key with the child "Text". With an empty `key`, the code fills it.
Button& TextButton(Object& parent, std::string_view name, std::string_view key, Box box,
                   Action action, Tint tint = ColorCode::Theme);

// Covers the whole screen, takes every tap, and darkens what is behind by `dim`.
Object& Blocker(Object& parent, std::string_view name, float dim = 0.55f);
// Left under the canvas of an overlay that has just gone, it takes the taps of the moment that a
// dialog takes to go, so that the second click of a double click falls on nothing.
void ShieldWhileGoing(Object& parent, int canvasOrder);
// A banner with a heading, whose child "Text" is returned.
Text& Ribbon(Object& parent, std::string_view name, std::string_view key, Vec2 at, float width,
             Tint tint = ColorCode::Theme);
InputField& Field(Object& parent, std::string_view name, Box box,
                  std::string_view placeholderKey = "");
// Returns the bar, whose fillAmount is the progress.
Image& ProgressBar(Object& parent, std::string_view name, Box box, Tint tint = ColorCode::Green);
// A pale patch to put under red text, which the dark theme's paper would swallow.
Object& Highlight(Object& parent, std::string_view name, Box box);
// The unread mark, hidden at first.
Object& Badge(Object& parent, std::string_view name, Vec2 at);
// A bobbing arrow with its tip at `tip`, hidden at first. Unturned, it points down and left.
Object& Pointer(Object& parent, std::string_view name, Vec2 tip, float turn = 0);

// The first-time arrows, in the order in which they take their turns.
enum class ArrowTurn { Ad, Stories, Extractor, Difficulty };

// Keeps a first-time arrow out of sight while a lesson or a hint points somewhere on the board, and
// while an arrow of an earlier turn is on show, so that the player is shown one thing at a time. An
// arrow that lies over the lessons' canvas, as the top bar's do, also gives way to their dialogues,
// which it would otherwise point through.
class GivesWayToGuide : public Component {
 public:
  explicit GivesWayToGuide(ArrowTurn turn);
  ~GivesWayToGuide() override;

 private:
  void LateUpdate() override;

  ArrowTurn turn_;
};

// Marks a lesson's dialogue for as long as it is on show.
class DialogueOnShow : public Component {
 public:
  DialogueOnShow();
  ~DialogueOnShow() override;
};

// Plays the clip over and over, whenever the object is on show.
void Loop(Object& object, Clip clip);
// A slow bob of `height` units and `roll` degrees each way.
void Hover(Object& object, float height, float roll, float seconds);

// The picture of any BombTypeCode. Tint it with the type itself, which is a ColorCode too.
const Sprite* BombSprite(int bombType, int strength = 1, int eggType = 0);

}  // namespace qv::ui
