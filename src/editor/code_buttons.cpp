/*
 * Builds the keys that enter codes, each with a picture and a caption. AddKey ties a key to its
 * code's name, and a click sends that name through EditorController to the cell panel. The two
 * controllers do all their work in their constructors: one fills its card with a single key, the
 * other sets a key above a strip of coloured ones.
 */
#include "editor/code_buttons.h"

#include <fmt/core.h>

#include "editor/editor_controller.h"
#include "editor/name_tables.h"
#include "views/obstacle_view.h"

namespace qv {
namespace {

using namespace TileCode;

void OnButtonClicked(std::string_view name) { EditorController::instance->SetInputValue(name); }

Button& AddKey(Object& card, int code, ui::Box box) {
  const std::string_view name = Const::intToConst(code);
  // The click keeps a view and not a copy, so the characters of the name must outlive the button.
  return editor::Key(card, name, box, [name] { OnButtonClicked(name); });
}

void AddObstaclePicture(Object& frame, int kindCode, float size) {
  const ViewKind& kind = *FindViewKind(kindCode);
  const auto [rows, columns] = Util::GetObstacleSize(kindCode);
  // The longer side sets the scale, so that the whole footprint fits: at size 72, one of 2 by 3 is
  // scaled by 24 * kCellUnit.
  frame.Scaled(size * kCellUnit / static_cast<float>(std::max(rows, columns)));
  for (SpriteRenderer* part : AddParts(frame, kind.drawing())) {
    Object& piece = part->object();
    piece.Add<Colorizer>(kind.IsColored(piece.name) ? ColorCode::Red : ColorCode::Theme);
    piece.SetActive(kind.Shows(piece.name, 1));
  }
}

void AddPicture(Object& key, int code, Vec2 at, float size) {
  Object& frame = key.AddChild("Picture").At(at);
  const ui::Box box{0, 0, size, size};
  if (IsDeco(code)) {
    ui::Picture(frame, "Deco", "", box).sprite = RandomDecoSprite(code, "Sprite");
  } else if (code == Floor) {
    ui::Picture(frame.Scaled(0.8f), "Floor", "board/ground/floor0", box, ColorCode::GridFloor);
    ui::Picture(frame, "Border", "board/ground/border0", box);
  } else if (code == Wall) {
    ui::Picture(frame.Scaled(0.8f), "Wall", "board/ground/wall14", box);
  } else {
    // Whatever is no decoration, floor or wall ends here, and must have a view kind, since
    // AddObstaclePicture uses the pointer unchecked.
    AddObstaclePicture(frame, code, size);
  }
}

// With its footprint, when that is more than a cell.
std::string CaptionOf(int code) {
  const std::string name(Const::intToConst(code));
  if (IsGround(code)) return name + (code == Wall ? " (wall)" : " (floor)");
  const Util::Size size = Util::GetObstacleSize(code);
  return size.IsMultiCell() ? fmt::format("{} {}x{}", name, size.sizeY, size.sizeX) : name;
}

}  // namespace

InputStringsPanelButtonController::InputStringsPanelButtonController(Object& card, int code) {
  Object& key = AddKey(card, code, {0, 0, card.size.x, card.size.y}).object();
  AddPicture(key, code, {0, 18}, 72);
  editor::Caption(key, "Text", CaptionOf(code), {0, -38, card.size.x - 12, 30}, 22);
}

InputStringsButtonColorsController::InputStringsButtonColorsController(Object& card, int kind) {
  const float width = card.size.x;
  Object& key = AddKey(card, kind, {0, 21, width, 84}).object();
  AddPicture(key, kind, {44 - width / 2, 3}, 64);
  editor::Caption(key, "Text", CaptionOf(kind), {36, 2, width - 90, 64}, 22);

  const float pitch = width / static_cast<float>(Colors.size());
  // The centre of the first key. If the card were 300 wide and had six colours, the pitch would be
  // 50 and the centres would run from -125 to 125.
  float x = (pitch - width) / 2;
  for (const int color : Colors) {
    SetColoredButtonValues(AddKey(card, Colored(kind, color), {x, -42, pitch - 1, 42}), color);
    x += pitch;
  }
}

void InputStringsButtonColorsController::SetColoredButtonValues(Button& button, int color) {
  editor::Retint(button, color);
  Text& letter =
      editor::Caption(button.object(), "Text", ColorName(color).substr(0, 1), {0, 2, 0, 0}, 21);
  // Yellow keeps the caption's own colour, and the other keys get a white letter.
  if (color != ColorCode::Yellow) ui::Recolor(letter, ColorCode::White);
}

}  // namespace qv
