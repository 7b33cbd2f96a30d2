/*
 * Puts screens together from small builders that rest on one another: Group makes a placed child,
 * Picture and Value give it an image or a text with a Colorizer, and Hotspot, Key, IconButton and
 * TextButton add the touch area, the face and what lies on it. The first-time arrows and the
 * lessons' dialogues share two lists, kept by their constructors and destructors, and an arrow
 * reads both in LateUpdate to settle whether it may be seen.
 */
#include "shell/ui.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "engine/animator.h"
#include "engine/ui/canvas.h"
#include "model/bomb_codes.h"
#include "model/reward_codes.h"
#include "shell/active_board.h"
#include "shell/canvas_order.h"
#include "shell/font_applyer.h"

namespace qv::ui {
namespace {

constexpr float kSmallestTarget = 96;
// A key's lower lip puts the middle of its face this far above its own.
constexpr float kLipRise = 6;

struct BombPicture {
  int bombType;
  const char* id;
};
constexpr BombPicture kBombPictures[] = {
    {BombTypeCode::Undo, "undo"},     {BombTypeCode::Win, "win"},
    {BombTypeCode::Time, "time"},     {BombTypeCode::Hint, "hint"},
    {BombTypeCode::Double, "double"}, {BombTypeCode::Ghost, "ghost"},
    {BombTypeCode::Supply, "supply"}, {BombTypeCode::Fly, "fly"},
    {BombTypeCode::Angle, "angle"},   {BombTypeCode::Glimos, "glimo"},
    {BombTypeCode::Life, "life"}};

// Removes its object once a dialog would have gone, on the clock that runs while paused too.
class Expiry : public Component {
 private:
  void Start() override { StartRoutine(Expire()); }
  Routine Expire() {
    co_await RealSeconds{kDialogGoingSeconds};
    object().Destroy();
  }
};

}  // namespace

Object& Group(Object& parent, std::string_view name, Box box) {
  return parent.AddChild(name).At(box.x, box.y).Sized(box.width, box.height);
}

Image& Picture(Object& parent, std::string_view name, std::string_view sprite, Box box, Tint tint) {
  Object& object = Group(parent, name, box);
  auto& image = object.Add<Image>(sprite.empty() ? nullptr : LoadSprite(sprite));
  object.Add<Colorizer>(tint);
  return image;
}

Image& Icon(Object& parent, std::string_view name, std::string_view icon, Vec2 at, float size,
            Tint tint) {
  return Picture(parent, name, fmt::format("ui/icons/{}", icon), {at.x, at.y, size, size}, tint);
}

// The Colorizer is used without a check, so the graphic's own object must carry one, as those made
// by Picture, Icon, Label and Value do.
void Recolor(Graphic& graphic, Tint tint) { graphic.object().Get<Colorizer>()->SetColor(tint); }

Text& Label(Object& parent, std::string_view name, std::string_view key, Box box, float size,
            Tint tint) {
  Text& text = Value(parent, name, box, size, tint);
  text.object().Add<FontApplyer>(key);
  return text;
}

Text& Value(Object& parent, std::string_view name, Box box, float size, Tint tint) {
  Object& object = Group(parent, name, box);
  auto& text = object.Add<Text>("", size);
  object.Add<Colorizer>(tint);
  return text;
}

void Relabel(Object& label, std::string_view key) {
  label.GetInChildren<FontApplyer>()->SetKey(key);
}

Button& Hotspot(Object& parent, std::string_view name, Box box, Action action) {
  auto& button = Group(parent, name, box).Tagged(kButtonTag).Add<Button>(std::move(action));
  // Padding makes up what the shorter side lacks: a box of 120 by 40 gets (96 - 40) / 2 = 28,
  // while for one of 104 by 110 the sum is negative and is held at 0.
  button.padding = std::max(0.0f, (kSmallestTarget - std::min(box.width, box.height)) / 2);
  return button;
}

Button& Key(Object& parent, std::string_view name, Box box, Action action, Tint tint) {
  Button& button = Hotspot(parent, name, box, std::move(action));
  Picture(button.object(), "Face", "ui/kit/button", {}, tint).object().Stretched();
  return button;
}

Button& IconButton(Object& parent, std::string_view name, std::string_view icon, Vec2 at,
                   Action action, Tint tint) {
  Button& button = Key(parent, name, {at.x, at.y, 112, 116}, std::move(action), tint);
  Icon(button.object(), "Icon", icon, {0, kLipRise}, 74);
  return button;
}

Button& TextButton(Object& parent, std::string_view name, std::string_view key, Box box,
                   Action action, Tint tint) {
  Button& button = Key(parent, name, box, std::move(action), tint);
  Text& caption =
      Label(button.object(), "Text", key, {0, kLipRise}, std::min(60.0f, box.height * 0.44f));
  caption.object().Stretched(18, 12);
  // Captions of about 43 and up may shrink to 30, smaller ones to 0.7 of their size, so that the
  // least size stays below the size itself: 40 gives 28.
  caption.style.minSize = std::min(30.0f, caption.style.size * 0.7f);
  return button;
}

Object& Blocker(Object& parent, std::string_view name, float dim) {
  // Large enough to cover the screen from wherever a clip has moved its parent.
  Object& blocker = parent.AddChild(name).Sized(Screen::kCanvasSize * 4.0f).Tagged(kButtonTag);
  blocker.Add<Image>(nullptr, WithAlpha({35, 34, 30}, dim));
  blocker.Add<HitArea>();
  return blocker;
}

// The shield has a canvas of its own under `parent`, so it does not go with the overlay that is
// being destroyed. A dim of 0 leaves it unseen while its hit area still takes taps, and Expiry
// removes canvas and shield together after 0.4 real seconds.
void ShieldWhileGoing(Object& parent, int canvasOrder) {
  Object& canvas = Canvas::Create(parent, "ShieldCanvas", canvasOrder).object();
  Blocker(canvas, "Shield", 0);
  canvas.Add<Expiry>();
}

Text& Ribbon(Object& parent, std::string_view name, std::string_view key, Vec2 at, float width,
             Tint tint) {
  Object& ribbon = Picture(parent, name, "ui/kit/ribbon", {at.x, at.y, width, 110}, tint).object();
  Text& heading = Label(ribbon, "Text", key, {0, 9, width - 170, 76}, 54);
  heading.style.minSize = 30;
  return heading;
}

InputField& Field(Object& parent, std::string_view name, Box box, std::string_view placeholderKey) {
  Object& field = Picture(parent, name, "ui/kit/well", box, kSheet).object().Tagged(kButtonTag);
  const Box inside{0, -2, box.width - 44, box.height - 20};
  const float size = std::min(50.0f, box.height * 0.46f);
  Object& placeholder = Label(field, "Placeholder", placeholderKey, inside, size).object();
  placeholder.alpha = 0.4f;
  return field.Add<InputField>(Value(field, "Text", inside, size), &placeholder);
}

Image& ProgressBar(Object& parent, std::string_view name, Box box, Tint tint) {
  Object& track = Picture(parent, name, "ui/kit/barBack", box).object();
  return Picture(track, "Fill", "ui/kit/barFill", {0, 0, box.width, box.height}, tint);
}

Object& Highlight(Object& parent, std::string_view name, Box box) {
  Object& patch = Picture(parent, name, "ui/kit/card", box, ColorCode::White).object();
  patch.alpha = 0.65f;
  return patch;
}

Object& Badge(Object& parent, std::string_view name, Vec2 at) {
  return Picture(parent, name, "ui/kit/badge", {at.x, at.y, 48, 48}).object().Hidden();
}

Object& Pointer(Object& parent, std::string_view name, Vec2 tip, float turn) {
  // The tip is the pointer's own origin and the arrow hangs off it, so `turn` swings the arrow
  // about the tip. Equal bobs in x and y move it along the diagonal.
  Object& pointer = parent.AddChild(name).At(tip).Rotated(turn).Hidden();
  Picture(pointer, "Arrow", "ui/kit/pointer", {60, 58, 140, 140}, kPrimary);
  const std::vector<Keyframe> bob{{0, 0}, {0.45f, 18}, {0.9f, 0}};
  auto& animator = pointer.Add<Animator>();
  animator.Add(Clip("Bob").Key("Arrow", Property::X, bob).Key("Arrow", Property::Y, bob).Looping());
  animator.defaultState = "Bob";
  // Keeps the arrow bobbing while the time scale is 0, as it is during a dialogue that pauses the
  // game.
  animator.unscaledTime = true;
  return pointer;
}

namespace {
// Plain pointers that own nothing. An entry is made in the constructor and erased in the
// destructor, whether the object is active or not, so readers must check activeInHierarchy
// themselves.
std::vector<const GivesWayToGuide*> firstTimeArrows;
std::vector<const DialogueOnShow*> dialoguesOnShow;

bool LiesOverLessons(const Object& object) {
  const auto* canvas = object.GetInParent<Canvas>();
  return canvas && canvas->sorting.order > CanvasOrder::Tutorial;
}
}  // namespace

GivesWayToGuide::GivesWayToGuide(ArrowTurn turn) : turn_(turn) { firstTimeArrows.push_back(this); }

GivesWayToGuide::~GivesWayToGuide() { std::erase(firstTimeArrows, this); }

// Hides by alpha and not by SetActive, so a hidden arrow still counts as active and holds back the
// later turns. With Ad, Stories and Difficulty all active, Ad alone may show; once it is inactive,
// Stories follows. Arrows of the same turn do not wait for one another. The alpha is written at
// each call, so a value set elsewhere does not last.
void GivesWayToGuide::LateUpdate() {
  const bool isGuiding = ActiveBoard::instance && ActiveBoard::instance->IsGuiding();
  const bool waitsItsTurn = std::ranges::any_of(firstTimeArrows, [this](const auto* arrow) {
    return arrow->turn_ < turn_ && arrow->object().activeInHierarchy();
  });
  const bool coversDialogue =
      LiesOverLessons(object()) && std::ranges::any_of(dialoguesOnShow, [](const auto* dialogue) {
        return dialogue->object().activeInHierarchy();
      });
  object().alpha = isGuiding || waitsItsTurn || coversDialogue ? 0.0f : 1.0f;
}

DialogueOnShow::DialogueOnShow() { dialoguesOnShow.push_back(this); }

DialogueOnShow::~DialogueOnShow() { std::erase(dialoguesOnShow, this); }

void Loop(Object& object, Clip clip) {
  auto& animator = object.Add<Animator>();
  animator.Add(clip.Looping());
  animator.defaultState = clip.name;
}

void Hover(Object& object, float height, float roll, float seconds) {
  // The last key equals the first, so the loop closes without a jump. A height of 9 over 4 seconds
  // runs from -9 to 9 at 2 seconds and back to -9.
  const auto swing = [seconds](float reach) {
    return std::vector<Keyframe>{{0, -reach}, {seconds / 2, reach}, {seconds, -reach}};
  };
  Loop(object,
       Clip("Hover").Key("", Property::Y, swing(height)).Key("", Property::Rotation, swing(roll)));
}

// Named types come first, and for them strength and egg type are ignored. An egg of an unlisted
// type falls back to Egg1. Other bombs show strengths 1 to 8, while 0 or 9 gives the blank
// drawing.
const Sprite* BombSprite(int bombType, int strength, int eggType) {
  const auto named = std::ranges::find(kBombPictures, bombType, &BombPicture::bombType);
  if (named != std::end(kBombPictures)) return LoadSprite(fmt::format("board/bombs/{}", named->id));
  if (bombType == BombTypeCode::SurpriseEgg) {
    const bool drawn = eggType == SurpriseEggType::Egg2 || eggType == SurpriseEggType::Egg3;
    return LoadSprite(fmt::format("board/bombs/egg{}", drawn ? eggType : SurpriseEggType::Egg1));
  }
  // The bombs' drawing has a number for each strength up to this.
  constexpr int kNumberedStrengths = 8;
  const bool numbered = strength >= 1 && strength <= kNumberedStrengths;
  return LoadSprite(numbered ? fmt::format("board/bombs/strength{}", strength)
                             : "board/bombs/blank");
}

}  // namespace qv::ui
