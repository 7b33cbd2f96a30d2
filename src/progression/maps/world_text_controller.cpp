/*
 * Builds the plate with empty texts, then fills it once in Start from the stored status of its
 * world. A locked world takes one path, which shrinks the plate and hides the progress group; any
 * other takes the second, which adds up the levels and fits the layout to whether the world is
 * complete.
 */
#include "progression/maps/world_text_controller.h"

#include "model/game_variables.h"
#include "platform/log.h"
#include "shell/game_controller.h"
#include "shell/ui.h"

namespace qv {
namespace {

// The hardest win gives the full number of stars, so this is the most one level can add to the
// score.
constexpr int kStarsPerLevel = LevelStatus::Stars(LevelStatus::WonHard);
constexpr float kScoreX = 140;

}  // namespace

Object& WorldTextController::Create(Object& parent, int world, Image* fogOfWarImage) {
  Object& plate =
      ui::Picture(parent, "Label", "ui/kit/card", {0, 0, kWidth, kHeight}, ui::kSheet).object();
  plate.Add<WorldTextController>(plate, world, fogOfWarImage);
  return plate;
}

WorldTextController::WorldTextController(Object& plate, int world, Image* fogOfWarImage)
    : world_(world),
      planetNameText_(Const::WORLD_NAME_KEYS[world]),
      fogOfWarImage_(fogOfWarImage),
      worldStatus_(ui::Picture(plate, "Status", "", {-238, 2, 84, 84})),
      planetText_(ui::Label(plate, "Name", "", {44, 27, 470, 60}, 42)),
      progress_(ui::Group(plate, "Progress", {0, -28})),
      progressBar_(ui::ProgressBar(progress_, "Bar", {-58, 0, 250, 32})),
      progressText_(ui::Value(progress_, "Score", {kScoreX + 68, 0, 140, 52}, 40)) {
  planetText_.style.wrap = false;
  progressText_.style.alignment = Anchor::Left;
  ui::Icon(progressText_.object(), "Star", "star", {-100, 2}, 50, ColorCode::Yellow);
}

void WorldTextController::Start() {
  const int status = GameVariables::instance->worldStatus[world_];
  worldStatus_.sprite = GameController::progressWorldStatus(status);
  // Leaves before the name is set, so a locked world does not give its name away.
  if (status == WorldStatus::Locked) return ShowLocked();
  ui::Relabel(planetText_.object(), planetNameText_);
  // Any status other than Locked and Open counts as complete.
  ShowProgress(status != WorldStatus::Open);
}

void WorldTextController::ShowLocked() {
  if (fogOfWarImage_) {
    fogOfWarImage_->sprite = GameController::progressImages(world_);
    // A world with no fog picture has its fog object switched off.
    fogOfWarImage_->object().SetActive(fogOfWarImage_->sprite != nullptr);
  }
  progress_.SetActive(false);
  planetText_.text = "???";
  planetText_.object().At(40, 0).Sized(140, 70);
  planetText_.style.size = 56;
  // Everything moves into the narrower plate, which reaches from -130 to 130: the 84 wide icon now
  // covers -114 to -30, and the 140 wide text at 40 covers -30 to 110.
  worldStatus_.object().position.x = -72;
  object().size = {260, 116};
}

void WorldTextController::ShowProgress(bool complete) {
  const int levels = Const::LEVELS_COUNT[world_];
  int completedLevels = 0;
  int score = 0;
  for (int level = 0; level < levels; ++level) {
    const int status = GameVariables::instance->levelStatus[world_][level];
    completedLevels += LevelStatus::IsWon(status);
    score += LevelStatus::Stars(status);
  }
  progressText_.text = fmt::format("{}/{}", score, kStarsPerLevel * levels);
  // The bar measures levels won and the score measures stars, so a full bar can stand beside an
  // unfinished score. The cast keeps the division from being done in integers: 3 of 12 levels give
  // 0.25, not 0.
  progressBar_.fillAmount = static_cast<float>(completedLevels) / levels;
  // The bar's parent is hidden, not just the fill. The score is outside that parent and stays.
  progressBar_.object().parent()->SetActive(!complete);
  // With no bar beside it, the score stands under the middle of the name.
  if (complete) progress_.position.x = -kScoreX;
}

}  // namespace qv
