#include "shell/top_bar/centre_plate.h"

#include <fmt/core.h>

#include "model/game_variables.h"

namespace qv {
namespace {

constexpr ui::Box kPlate{0, bar::kLine, 196, 100};
// Resume appears once this level of the first world is open.
constexpr int kResumeLevel = 3;

Object& AddResumeButton(Object& bar) {
  Object& button = ui::Key(bar, "ResumeButton", {0, bar::kLine, kPlate.width, 116},
                           bar::Does(&OptionsController::OnResumeButtonClick), ui::kPrimary)
                       .object();
  ui::Icon(button, "Icon", "play", {2, 6}, 78);
  return button.Hidden();
}

}  // namespace

CentrePlate::CentrePlate(Object& bar)
    : levelDisplay_(ui::Picture(bar, "LevelDisplay", "ui/kit/pill", kPlate)),
      emblem_(ui::Icon(levelDisplay_.object(), "Emblem", "home", {0, 0}, 74)),
      levelDisplayText_(ui::Value(levelDisplay_.object(), "LevelDisplayText", {0, 0, 160, 76}, 54)),
      completedStarFill_(
          ui::Icon(levelDisplayText_.object(), "CompletedStar", "star", {0, -84}, 76)),
      resumeButton_(AddResumeButton(bar)) {
  levelDisplayText_.style.wrap = false;
}

void CentrePlate::ShowEmblem(std::string_view icon) {
  resumeButton_.SetActive(false);
  levelDisplayText_.object().SetActive(false);
  // Faint, so that it is not taken for a button.
  levelDisplay_.color = WithAlpha(levelDisplay_.color, 0.2f);
  emblem_.object().SetActive(true);
  emblem_.sprite = bar::IconSprite(icon);
}

void CentrePlate::ShowLevel() {
  resumeButton_.SetActive(false);
  levelDisplay_.color = WithAlpha(levelDisplay_.color, 1);
  emblem_.object().SetActive(false);
  levelDisplayText_.object().SetActive(true);
  levelDisplayText_.text = fmt::format("-{}-", GameVariables::instance->selectedLevel + 1);
  SetCompletedStarColor();
}

void CentrePlate::UpdateResumeButton() {
  const Profile& profile = *GameVariables::instance;
  if (profile.dataLoaded && profile.levelStatus[0][kResumeLevel] != LevelStatus::Locked) {
    resumeButton_.SetActive(true);
  }
}

void CentrePlate::SetCompletedStarColor() {
  constexpr int kStarColors[] = {ColorCode::StarEasy, ColorCode::StarNormal, ColorCode::StarHard};
  const int stars = LevelStatus::Stars(GameVariables::instance->SelectedLevelStatus());
  completedStarFill_.object().SetActive(stars > 0);
  if (stars > 0) ui::Recolor(completedStarFill_, kStarColors[stars - 1]);
}

}  // namespace qv
