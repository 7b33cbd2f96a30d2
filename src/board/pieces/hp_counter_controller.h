// The badge at an obstacle's foot that tells how many layers are left. A big character's also has a
// row of dots, one for the colour of each layer.
#pragma once

#include <array>
#include <span>

#include "engine/assets.h"
#include "engine/graphic.h"
#include "model/board_matrix.h"

namespace qv {

class HpCounterController : public Graphic {
 public:
  void SetValues(int tileCode, int row, int column, int tileLevel, const CellStack& stack);

  const Sprite* number() const { return number_; }
  // Lowest layer first.
  std::span<const Color> dots() const { return std::span(dots_).first(dotCount_); }

 private:
  void Paint(Painter& painter, const Placement& at) override;
  void PaintDots(Painter& painter, Placement at) const;

  const Sprite* background_ = LoadSprite("board/counter/background");
  const Sprite* outline_ = LoadSprite("board/counter/outline");
  const Sprite* colorsBg_ = LoadSprite("board/counter/dotsBackground");
  const Sprite* dot_ = LoadSprite("board/counter/dot");
  const Sprite* number_ = nullptr;
  Color paper_;
  std::array<Color, 5> dots_;
  int dotCount_ = 0;
  bool wide_ = false;
};

}  // namespace qv
