/*
 * Draws the ground of a cell with three sprites: the ground itself, a border on the same object
 * and a decoration on a child. SetValues first returns them to a neutral state, then dresses the
 * cell as a floor, a corner or a wall. A floor's tint and border come from SetHint, which can also
 * be called alone later to change the hint without choosing new pictures.
 */
#include "board/pieces/board_background_controller.h"

#include <fmt/format.h>

#include <ranges>

#include "model/colors_controller.h"
#include "model/game_variables.h"
#include "model/interface_codes.h"
#include "platform/random.h"
#include "views/board_sorting.h"
#include "views/obstacle_view.h"

namespace qv {
namespace {

constexpr int kFloorVariants = 4;

const Sprite* GroundSprite(std::string_view series, int index) {
  return LoadSprite(fmt::format("board/ground/{}{}", series, index));
}

int FloorColorCode(int hintTileBomb, bool plainGrid) {
  // clang-format off
  switch (hintTileBomb) {
    case BoardBackgroundController::kNoHint: return plainGrid ? ColorCode::Theme : ColorCode::GridFloor;
    case BombTypeCode::Red:    return ColorCode::HintRed;
    case BombTypeCode::Green:  return ColorCode::HintGreen;
    case BombTypeCode::Blue:   return ColorCode::HintBlue;
    case BombTypeCode::Orange: return ColorCode::HintOrange;
    case BombTypeCode::Violet: return ColorCode::HintViolet;
    // A hint for a bomb type not listed above still gets a tint, the plain one.
    default:                   return plainGrid ? ColorCode::HintPlain : ColorCode::GridHintPlain;
  }
  // clang-format on
}

}  // namespace

void BoardBackgroundController::Build(Object& object) {
  auto& ground = object.Add<SpriteRenderer>(nullptr, kCellUnit);
  auto& border = object.Add<SpriteRenderer>(nullptr, kCellUnit);
  border.sorting = BoardSorting::FloorBorder;
  // Has to stay the first child, because UpdateSpriteForFiller spares only that one.
  auto& decoration = object.AddChild("Decoration").Hidden().Add<SpriteRenderer>(nullptr, kCellUnit);
  object.Add<BoardBackgroundController>(ground, border, decoration);
}

void BoardBackgroundController::SetValues(int spriteName, int spriteIndex, int row, int column,
                                          const CellStack& stack, int hintTileBomb) {
  const Color paper = ColorsController::GetColor(ColorCode::Theme);
  // Clears what an earlier call may have left, so that a cell changing from floor to wall keeps no
  // hint, border or decoration.
  tileSprite_.color = tileBorder_.color = decorationSpriteObj_.color = paper;
  tileBorder_.SetEnabled(false);
  decorationSpriteObj_.object().SetActive(false);
  UpdateSpriteForFiller();
  hintTileBomb_ = kNoHint;

  if (spriteName == TileCode::FloorTile) {
    SetFloor(hintTileBomb);
    // Litter is drawn only if the decoration is the one thing on top of the cell's bottom entry; a
    // third entry in the stack rules it out.
    if (stack.size() == 2 && TileCode::IsDeco(stack[1])) SetDecoration(stack[1], row, column);
  } else {
    const bool corner = spriteName == TileCode::CornerTile;
    tileSprite_.sprite = GroundSprite(corner ? "corner" : "wall", spriteIndex);
    tileSprite_.sorting = BoardSorting::Wall;
  }
}

void BoardBackgroundController::SetFloor(int hintTileBomb) {
  tileSprite_.sprite = GroundSprite("floor", Random::Range(0, kFloorVariants));
  tileSprite_.sorting = BoardSorting::Floor;
  tileBorder_.sprite = GroundSprite("border", Random::Range(0, kFloorVariants));
  SetHint(hintTileBomb);
}

void BoardBackgroundController::SetHint(int hintTileBomb) {
  const bool plainGrid = GameVariables::instance->gridType == GridType::Plain;
  hintTileBomb_ = hintTileBomb;
  tileSprite_.color = ColorsController::GetColor(FloorColorCode(hintTileBomb, plainGrid));
  // A plain grid shows a border only around a hinted floor, any other grid around each floor.
  tileBorder_.SetEnabled(!plainGrid || hintTileBomb != kNoHint);
}

void BoardBackgroundController::UpdateSpriteForFiller() {
  for (Object& decoration : object().children() | std::views::drop(1)) decoration.SetActive(false);
}

void BoardBackgroundController::SetDecoration(int decoType, int row, int column) {
  decorationSpriteObj_.sprite = RandomDecoSprite(decoType, "Decoration");
  decorationSpriteObj_.sorting = BoardSorting::At(row, column, BoardSorting::Decoration);
  decorationSpriteObj_.flipX = Random::Coin();
  const Vec2 size = decorationSpriteObj_.sprite->size * kCellUnit;
  // The free room on either side: a sprite 0.6 cells wide may shift by up to 0.2 either way and
  // still stay within its cell.
  const float play = (1 - size.x) / 2;
  decorationSpriteObj_.object()
      .At(Random::Range(-play, play), -(0.9f - size.y) / 2)
      .SetActive(true);
}

}  // namespace qv
