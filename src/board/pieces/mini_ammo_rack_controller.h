// A rack's twin in the row of dots under the strip, which shows all the racks at a glance.
#pragma once

#include "engine/object.h"

namespace qv {

class Animator;
class Image;

class MiniAmmoRackController : public Component {
 public:
  static constexpr float kWidth = 40;

  // Adds a hidden dot, in the colour of a BombTypeCode, to a horizontal LayoutGroup.
  static MiniAmmoRackController& Create(Object& strip, int type);

  MiniAmmoRackController(Image& image, Animator& animator)
      : minimapImage_(image), animator_(animator) {}

  void playDissapearAnimation();
  void playReappearAnimation();
  Image& getImage() const { return minimapImage_; }

 private:
  Image& minimapImage_;
  Animator& animator_;
};

}  // namespace qv
