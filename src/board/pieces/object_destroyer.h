// Shows a pooled effect for a while, and then gives it back by hiding it.
#pragma once

#include "engine/object.h"

namespace qv {

class ObjectDestroyer : public Component {
 public:
  explicit ObjectDestroyer(float duration) : duration_(duration) {}

  void Show() {
    object().SetActive(true);
    After(duration_, [this] { object().SetActive(false); });
  }

 private:
  float duration_;
};

}  // namespace qv
