// A rack on the shelf under the board: one kind of bomb and how many are left. It lifts and lights
// its bomb when selected, and closes up to no width when it is empty.
#pragma once

#include "engine/object.h"

namespace qv {

class Animator;
class Image;
class InfoBubble;
class ParticleSystem;
class Text;

class AmmoRackController : public Component {
 public:
  // As high as the shelf. The lowest 50 units are left free, for the mini racks and the slider.
  static constexpr float kWidth = 180;
  static constexpr float kHeight = 310;
  // Of its hit area, whose grandparent is the rack.
  static constexpr char kButtonTag[] = "BombButton";

  // Adds a hidden, tinted rack to a horizontal LayoutGroup. Show it, then call InitFullRack or
  // InitEmptyRack. A dummy only receives what is picked up and cashed: it stays hidden, and is
  // built bare, with no bomb, counter, fuse or bubble, so that nothing but its record may be used.
  static AmmoRackController& Create(Object& strip, int type, int strength, int supply,
                                    bool isDummy = false);

  AmmoRackController(Object& object, bool dummy);

  int type = 0;
  int strength = 1;
  int supply = 0;
  int index = 0;
  int tempSupply = 0;  // items that are on the board or in the air
  int maxSupply = 0;
  bool rackLockedForRaycast = false;
  bool isDummy = false;

  void setSupply(int newSupply);
  void setSupplyColor(bool enabled);
  // The number and the strength beside it.
  void setSupplyTextVisible(bool visible);
  void setType(int newType);
  // Also takes the picture anew, which for an egg follows the egg on its way.
  void setStrength(int newStrength);

  void setRackActive(bool active);
  void SetRackLockedForRaycast(bool locked) { rackLockedForRaycast = locked; }
  bool IsRackLockedForRaycast() const { return rackLockedForRaycast; }
  bool getRackActive() const { return active_; }

  void InitEmptyRack();
  void InitFullRack();
  void playThrowAnimation();
  void playDissapearAnimation();
  void playReappearAnimation();
  // Only a selected rack's fuse burns.
  void playFuse();

  void EnableInfoBar();
  void DisableInfoBar(bool instant = false);
  void TriggerExplosion();
  void ShowBombInfo() const;

  // Its position is that of the bomb at rest.
  Object& getBombButton() const { return *bombButton_; }
  Object& getBomb() const { return *bomb_; }

 private:
  void Adjust(Placement& at) const override;

  // All null in a dummy.
  Object* bomb_ = nullptr;
  Object* bombButton_ = nullptr;
  Object* bombFuse_ = nullptr;
  Image* bombImage_ = nullptr;
  Text* bombCount_ = nullptr;
  Text* bombStrength_ = nullptr;
  ParticleSystem* ps_ = nullptr;
  InfoBubble* infoBar_ = nullptr;
  Object* infoExplosion_ = nullptr;
  Animator* animator_ = nullptr;
  RoutineId reappearing_ = RoutineId::None;
  bool active_ = false;
};

}  // namespace qv
