#include "progression/maps/level_map_scene.h"

#include "model/game_variables.h"
#include "progression/maps/constellation.h"
#include "progression/maps/level_controller.h"
#include "progression/maps/level_map_mascot.h"
#include "progression/maps/map_layout.h"
#include "progression/maps/world_text_controller.h"
#include "shell/game_controller.h"
#include "shell/mascot.h"
#include "shell/small_components.h"
#include "shell/ui.h"
#include "tutorial/scene_tutorials.h"

namespace qv {
namespace {

// A little larger than it is drawn, so that the widest view has a margin round the constellation.
constexpr Vec2 kPictureSize{2592, 3456};
constexpr float kStarCircleSize = 2200;
constexpr Vec2 kLabelPosition{0, -1400};

LevelMapMascot& AddMascot(Object& canvas, Vec2 anchor) {
  Object& glimo = canvas.AddChild("Glimo").At(anchor);
  Mascot::AddInShip(glimo, "Mascot").At(0, LevelMapMascot::kLift).Scaled(LevelMapMascot::kScale);
  return glimo.Add<LevelMapMascot>(anchor);
}

}  // namespace

void BuildLevelMapScene(Object& root) {
  GameVariables& vars = *GameVariables::instance;
  // The board sends the player here from a level that does not exist.
  vars.selectedLevel = std::min(vars.selectedLevel, Const::LEVELS_COUNT[vars.selectedWorld] - 1);
  const int world = vars.selectedWorld;
  const std::vector<Vec2> positions = LoadLevelPositions(world);

  Object& canvas = root.AddChild("CanvasLevel");
  canvas.AddChild("Background")
      .Sized(kPictureSize)
      .Add<Image>(GameVariables::instance->isDarkMode ? GameController::levelBackgroundsDark(world)
                                                      : GameController::levelBackgrounds(world));
  Object& stars = canvas.AddChild("StarCircle").Sized(Vec2(kStarCircleSize));
  stars.Add<Image>(GameController::rainbowStarImages(GameVariables::instance->isDarkMode));
  stars.Add<Rotator>(1.5f);
  WorldTextController::Create(canvas, world).At(kLabelPosition).Scaled(1.7f);
  AddConstellation(canvas, world, positions);
  // Under the buttons, so that where they crowd him he still hides no number.
  LevelMapMascot& mascot = AddMascot(canvas, LevelMapMascot::Anchor(vars.selectedLevel, positions));

  std::vector<Object*> placeholders;
  for (const Vec2 position : positions)
    placeholders.push_back(&canvas.AddChild("Placeholder").At(position));
  auto& controller =
      root.AddChild("LevelController")
          .Add<LevelController>(
              root, LevelController::Scene{kPictureSize, std::move(placeholders), mascot});
  AddLevelMapTutorial(root, controller);
}

}  // namespace qv
