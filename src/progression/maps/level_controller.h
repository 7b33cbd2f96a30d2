// The level map of the selected world: its buttons, the way from them to the board, and the
// introduction that each world gets on the first visit.
#pragma once

#include <vector>

#include "platform/singleton.h"
#include "progression/maps/map_controller.h"

namespace qv {

class Button;
class LevelMapMascot;

class LevelController : public MapController, public Singleton<LevelController> {
 public:
  struct Scene {
    Vec2 pictureSize;
    // A placeholder for each level, to put its button on.
    std::vector<Object*> buttonPositions;
    LevelMapMascot& glimoObject;
  };

  LevelController(Object& root, Scene scene);

  void OnLevelClicked(int level);

  void EnableAfterTutorial();
  void SetMessageDisplayed(int msgNo);
  void SetIsTutorial(bool isTutorial) { isTutorial_ = isTutorial; }

 private:
  void OnEnable() override;
  void Start() override;
  void AddButton(int level);
  void SetButtonsInteractable(bool interactable);
  void BlockingPanelIn();
  void BlockingPanelOut();

  Scene scene_;
  std::vector<Button*> buttons_;
  bool isTutorial_ = false;
};

}  // namespace qv
