// The look of one level's button: its number, whether it is locked or open, the badge of the best
// difficulty it was won on, and a marker for what is special about it.
#pragma once

#include "engine/component.h"

namespace qv {

class Image;
class Text;

class LevelButtonController : public Component {
 public:
  // Builds the button's parts under `button`.
  explicit LevelButtonController(Object& button);

  // Levels count from 0, in the selected world. A button is given its values once.
  void SetValues(int levelNumber);
  void SetSelectedLevel(int levelNumber);

 private:
  void ShowBadge(int levelNumber, int status);
  void ShowMarker(int world, int levelNumber);

  Object& levelSelectedImage_;
  Image& buttonImage_;
  Object& diffObject_;
  Text& numberText_;
};

}  // namespace qv
