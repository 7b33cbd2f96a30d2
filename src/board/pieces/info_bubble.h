// The question mark that swells over a rack while it is held, and the toast that it bursts into.
#pragma once

#include "engine/object.h"

namespace qv {

class InfoBubble : public Component {
 public:
  // Hidden at first. It grows from its tip, at the parent's origin.
  static InfoBubble& Create(Object& parent);

  void Open();
  void Close(bool instant);

 private:
  void Update() override;

  float count_ = 0;
  float startSize_ = 0;
  bool animateInfo_ = false;  // it pops up and settles
  bool animateOut_ = false;
};

// The toast that names a BombTypeCode and tells what it does.
void ShowBombToast(int type, int strength);

}  // namespace qv
