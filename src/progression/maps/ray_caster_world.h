// Tells a tap on the world map from a drag or a tap on the interface, and does what the place under
// it stands for. Places are known by their objects' names.
#pragma once

#include <array>
#include <string_view>

#include "engine/component.h"

namespace qv {

class WorldMapObjectController;

namespace PlaceName {
inline constexpr std::string_view StyleShop = "StyleShop";
inline constexpr std::string_view LightPlug = "LightPlug";
inline constexpr std::string_view Bot = "Bot";
inline constexpr std::string_view Pyramid = "Pyramid";
inline constexpr std::array<std::string_view, 11> Worlds{
    "University", "QuorvindelIsland", "PirateCove",   "AmusementPark", "SpacePort", "BattleSnail",
    "Factory",    "Clouds",           "Small Planet", "Medium Planet", "Big Planet"};
}  // namespace PlaceName

class RayCasterWorld : public SingletonComponent<RayCasterWorld> {
 public:
  // The clip that a place plays when it is tapped.
  static constexpr char kTapped[] = "Tapped";

  RayCasterWorld(Object& canvasWorld, WorldMapObjectController& worldController)
      : canvasWorld_(canvasWorld), worldController_(worldController) {}

  // While a dialog, or the reward panel, is up, the map neither moves nor takes taps.
  void BlockingPanelIn() { SetBlocked(blockingPanel_, true); }
  void BlockingPanelOut() { SetBlocked(blockingPanel_, false); }
  void BlockingPanelInAd() { SetBlocked(blockingPanelAd_, true); }
  void BlockingPanelOutAd() { SetBlocked(blockingPanelAd_, false); }
  // Off, the places of the map take no taps; the interface still does.
  void SetRaycaster(bool enabled) { raycastUI_ = enabled; }

 private:
  void OnEnable() override;
  void Update() override;
  void SetBlocked(bool& panel, bool blocked);
  bool IsBlocked() const;
  void Visit(std::string_view place);
  void EnterWorld(int world);

  Object& canvasWorld_;
  WorldMapObjectController& worldController_;
  bool blockingPanel_ = false;
  bool blockingPanelAd_ = false;
  bool raycastUI_ = true;
};

}  // namespace qv
