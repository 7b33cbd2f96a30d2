// The choice of easy, normal or hard. It is stored at once; the level starts again when the dialog
// is closed.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qv {

class DifficultyDialog : public Component {
 public:
  explicit DifficultyDialog(Object& sheet);

  // 0 is easy, 1 normal and 2 hard; any other leaves the choice as it is.
  void OnSelectDifficultyClick(int index);

 private:
  struct Choice {
    Image* face;
    Text* name;
  };

  void OnEnable() override { Refresh(); }
  void Refresh();

  std::array<Choice, 3> choices_{};
  Object* note_ = nullptr;  // what a change costs
};

}  // namespace qv
