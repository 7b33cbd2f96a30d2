#include "board/pieces/hp_counter_controller.h"

#include <fmt/format.h>

#include "engine/painter.h"
#include "engine/sprite_renderer.h"
#include "model/colors_controller.h"
#include "views/board_sorting.h"

namespace qv {
namespace {

// In the drawings' units, from the middle of the cell.
constexpr Vec2 kBadgePlace{40, -40};
constexpr float kDotPitch = 19;
constexpr float kFirstGap = 33;  // from the badge's middle to the nearest dot's
constexpr int kHighestNumber = 9;

// A wide obstacle has room for a larger badge, and its dots need it.
constexpr float kWideScale = 1.25f;

Placement Moved(Placement at, Vec2 by) {
  at.toScreen.origin = at.toScreen.Point(by);
  return at;
}

}  // namespace

void HpCounterController::SetValues(int tileCode, int row, int column, int tileLevel,
                                    const CellStack& stack) {
  using ColorsController::GetColor;
  object().SetActive(!TileCode::IsDeco(tileCode));
  sorting = BoardSorting::At(row, column, BoardSorting::Counter);

  const int tileColor = Util::GetTileColor(tileCode);
  paper_ = GetColor(ColorCode::Theme);
  color = GetColor(tileColor);
  number_ = LoadSprite(fmt::format("board/counter/number{}", std::min(tileLevel, kHighestNumber)));

  const Util::Size size = Util::GetObstacleSize(tileCode);
  wide_ = size.sizeY > 1;
  const bool isDifferentColors = tileColor != TileCode::NoColor && size.IsMultiCell();
  dotCount_ = isDifferentColors ? std::min<int>(tileLevel, dots_.size()) : 0;
  for (int i = 0; i < dotCount_; ++i) dots_[i] = GetColor(Util::GetTileColor(stack[i + 1]));
}

void HpCounterController::Paint(Painter& painter, const Placement& at) {
  Placement badge = at;
  const float unit = wide_ ? kWideScale * kCellUnit : kCellUnit;
  badge.toScreen = at.toScreen * Affine::Of(kBadgePlace * kCellUnit, 0, Vec2(unit));
  if (dotCount_ > 0) PaintDots(painter, badge);
  painter.DrawSprite(badge, *background_, paper_);
  painter.DrawSprite(badge, *outline_, color);
  painter.DrawSprite(badge, *number_, color);
}

// The dots run towards the badge, so the layer on top is the one beside its number.
void HpCounterController::PaintDots(Painter& painter, Placement at) const {
  // On a narrow obstacle they stand above it, clear of the neighbour's badge.
  if (!wide_) at.toScreen = at.toScreen * Affine::Of({0, 0}, -90, {1, 1});
  const float firstX = -kFirstGap - kDotPitch * static_cast<float>(dotCount_ - 1);
  const Vec2 half = colorsBg_->size / 2.0f;
  const float cap = colorsBg_->borderMin.x;
  const float left = firstX - cap - 2;
  painter.DrawPatch(at, *colorsBg_, {-half, {cap - half.x, half.y}},
                    {{left, -half.y}, {left + cap, half.y}}, paper_);
  painter.DrawPatch(at, *colorsBg_, {{cap - half.x, -half.y}, {half.x - cap, half.y}},
                    {{left + cap, -half.y}, {0, half.y}}, paper_);
  for (int i = 0; i < dotCount_; ++i) {
    painter.DrawSprite(Moved(at, {firstX + kDotPitch * static_cast<float>(i), 0}), *dot_, dots_[i]);
  }
}

}  // namespace qv
