// The world map: where it opens, the ship's trips from world to world, and the plug that switches
// the theme.
#pragma once

#include <array>

#include "platform/singleton.h"
#include "progression/maps/map_controller.h"
#include "progression/maps/map_layout.h"

namespace qv {

class Image;
struct Sprite;
class WorldShip;

class WorldMapObjectController : public MapController, public Singleton<WorldMapObjectController> {
 public:
  struct Scene {
    Image& background;
    Image& rainbowStarsImage;
    Image& plug;
    Image& pyramidImage;
    WorldShip& ship;
  };

  WorldMapObjectController(Object& root, WorldLayout layout, const Scene& scene);

  // Travels to a world and opens its level map, unless it is locked.
  void WorldClicked(int world);
  void ToggleDarkMode();
  void HideLastDialogue();

  // From the moment a trip is certain until the scene changes.
  bool isTravelling() const { return travelling_; }
  // While the ship is on its way.
  bool isMovingCamera() const { return moveCamera_; }

 private:
  void Start() override;
  void ShowTheme();
  void AnnounceGameComplete();
  void SetTravelling(bool travelling);
  // As near to `point` as the camera's limits let it come.
  Vec2 WithinReach(Vec2 point);
  Routine TravelOnwards();
  Routine Travel(Berth from, Berth to);

  WorldLayout layout_;
  Scene scene_;
  // By theme: light, then dark.
  std::array<const Sprite*, 2> plugImages_;
  std::array<const Sprite*, 2> pyramidImages_;
  // The marker the camera opened on.
  Vec2 cameraFocus_{0, 0};
  int toWorld_ = 0;
  bool firstVisit_ = false;
  bool travelling_ = false;
  bool moveCamera_ = false;
};

}  // namespace qv
