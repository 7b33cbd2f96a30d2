// The plate under a world: its name, whether it is locked, open or complete, and how many of its
// levels and stars have been won.
#pragma once

#include <string_view>

#include "engine/component.h"

namespace qv {

class Image;
class Text;

class WorldTextController : public Component {
 public:
  static constexpr float kWidth = 590;
  static constexpr float kHeight = 140;

  // `world` counts from 0. The fog, if there is any, is shown while the world is locked.
  static Object& Create(Object& parent, int world, Image* fogOfWarImage = nullptr);
  WorldTextController(Object& plate, int world, Image* fogOfWarImage);

 private:
  void Start() override;
  void ShowLocked();
  void ShowProgress(bool complete);

  int world_;
  // The key of the world's name.
  std::string_view planetNameText_;
  Image* fogOfWarImage_;
  Image& worldStatus_;
  Text& planetText_;
  Object& progress_;
  Image& progressBar_;
  Text& progressText_;
};

}  // namespace qv
