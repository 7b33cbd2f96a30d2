/*
 * Assembles a level button from layered pictures and fills it in from the profile. The constructor
 * makes the parts that do not depend on the level; SetValues then colours the face, writes the
 * number and adds a badge and a marker where they apply. SetSelectedLevel just shows or hides the
 * sun behind the selection, so it can be called again whenever the selection moves.
 */
#include "progression/maps/level_button_controller.h"

#include "engine/animator.h"
#include "model/colors_controller.h"
#include "model/game_variables.h"
#include "model/level.h"
#include "model/level_catalogue.h"
#include "platform/log.h"
#include "shell/small_components.h"
#include "shell/ui.h"

namespace qv {
namespace {

constexpr Color kLockedTint{100, 100, 94};
constexpr Color kOpenTint{160, 160, 150};
constexpr float kBadgeTurn = 30;
// Together with the turn, these flips vary the look of the badges from level to level: level 5
// takes entry 5 % 4 = 1 and is turned by 5 * 30 = 150 degrees.
constexpr Vec2 kBadgeMirrors[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

struct Badge {
  std::string_view stars;
  std::string_view wreath;
  int color;
};

// By stars won, from one.
constexpr Badge kBadges[] = {{"easy", "easyBg", ColorCode::StarEasy},
                             {"normal", "normalBg", ColorCode::StarNormal},
                             {"hard", "hardBg", ColorCode::StarHard}};

// A kind of special level: the test that recognises it, and the icon and disc colour that show it.
struct Marker {
  bool (*applies)(int world, int level);
  std::string_view icon;
  int color;
};

bool IsUnbeatenBoss(int world, int level) { return Util::IsBossLevel(world, level); }

// A button has room for one: the first that applies.
constexpr Marker kMarkers[] = {{Util::IsTimedLevel, "clock", ColorCode::Green},
                               {IsUnbeatenBoss, "boss", ColorCode::Orange},
                               {Util::IsWithGlimosRewardLevel, "glimosLevel", ColorCode::Theme},
                               {Util::IsWithStyleItemsLevel, "styleItem", ColorCode::Theme}};

// Parts share one 200 by 200 box, so the pictures line up when laid over each other.
Image& AddPart(Object& parent, std::string_view name, std::string_view id,
               Tint tint = ColorCode::Theme) {
  return ui::Picture(parent, name, fmt::format("ui/level_button/{}", id), {0, 0, 200, 200}, tint);
}

Object& AddSelection(Object& button) {
  Object& sun = AddPart(button, "Selected", "selected", ColorCode::Yellow).object().Scaled(1.42f);
  sun.Add<Rotator>(14.0f);
  auto& animator = sun.Add<Animator>();
  // One swell takes 1.4 seconds and ends at the scale it began with, so the loop has no jump.
  animator.Add(Clip("Glow").Key("", Property::Scale, {{0, 1}, {0.7f, 1.08f}, {1.4f, 1}}).Looping());
  animator.defaultState = "Glow";
  return sun;
}

Image& AddFace(Object& button) {
  AddPart(button, "Shadow", "shadow").object().At(0, -14);
  Image& face = AddPart(button, "Face", "face");
  // SetValues picks the colour of the face by the level's status, so automatic colouring is turned
  // off for it.
  face.object().Get<Colorizer>()->colorize = false;
  return face;
}

}  // namespace

// Members are initialized in the order the class declares them, so the children are made as sun,
// shadow, face, badge holder and number. Reordering the members would reorder the children.
LevelButtonController::LevelButtonController(Object& button)
    : levelSelectedImage_(AddSelection(button)),
      buttonImage_(AddFace(button)),
      diffObject_(button.AddChild("Difficulty").Hidden()),
      numberText_(ui::Value(button, "Number", {0, 0, 120, 100}, 68)) {}

// The badge and marker are added as new children, so a second call would lay another set over the
// first.
void LevelButtonController::SetValues(int levelNumber) {
  const GameVariables& vars = *GameVariables::instance;
  const int status = vars.levelStatus[vars.selectedWorld][levelNumber];
  const bool locked = status == LevelStatus::Locked;
  if (LevelStatus::IsWon(status)) {
    buttonImage_.color = ColorsController::GetColor(ColorCode::Theme);
    ShowBadge(levelNumber, status);
  } else {
    buttonImage_.color = ColorsController::GetAdjustedColor(locked ? kLockedTint : kOpenTint);
  }
  ShowMarker(vars.selectedWorld, levelNumber);
  numberText_.text = std::to_string(levelNumber + 1);
  // Ink would be lost on a dark button.
  const bool darkFace = locked || (vars.isDarkMode && status == LevelStatus::Open);
  ui::Recolor(numberText_, darkFace ? ColorCode::White : ColorCode::Text);
  SetSelectedLevel(levelNumber);
}

void LevelButtonController::SetSelectedLevel(int levelNumber) {
  levelSelectedImage_.SetActive(levelNumber == GameVariables::instance->selectedLevel);
}

void LevelButtonController::ShowBadge(int levelNumber, int status) {
  // Stars run from 1 to 3 and the table from 0, so the status must be that of a won level;
  // SetValues checks this before calling.
  const Badge& badge = kBadges[LevelStatus::Stars(status) - 1];
  AddPart(diffObject_, "Wreath", badge.wreath, badge.color);
  AddPart(diffObject_, "Stars", badge.stars);
  diffObject_.scale = kBadgeMirrors[levelNumber % std::size(kBadgeMirrors)];
  diffObject_.Rotated(levelNumber * kBadgeTurn).SetActive(true);
}

void LevelButtonController::ShowMarker(int world, int levelNumber) {
  const auto marker = std::ranges::find_if(
      kMarkers, [&](const Marker& kind) { return kind.applies(world, levelNumber); });
  if (marker == std::end(kMarkers)) return;
  // The disc hangs on the button itself and not on the badge holder, whose turn and mirroring
  // would carry over to the icon.
  Object& disc =
      AddPart(object(), "Marker", "marker", marker->color).object().At(70, 72).Sized(98, 98);
  ui::Icon(disc, "Icon", marker->icon, {0, 0}, 74);
}

}  // namespace qv
