/*
 * Fills a profile row with the picture of the worn item, its description and an arrow for the
 * bonus. Refresh looks up the slot and passes a sprite and a text to SetValues, which rebuilds the
 * picture only when the sprite changes.
 */
#include "shell/dialogs/equipment_controller.h"

#include "model/color_codes.h"
#include "model/game_variables.h"
#include "model/style_bonus.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/mascot.h"

namespace qv {
namespace {

constexpr float kItemSize = 88;

Object& AddItemPlace(Object& row) {
  DialogParts::AddCard(row, "Card", {}).Stretched();
  return row.AddChild("ItemImage").Anchored(Anchor::Left).At(76, 2);
}

constexpr char kUnknownItem[] = "???";

// What an empty slot shows: the first item of its kind, as a shadow.
const Sprite* EmptyEquipImage(int category) { return Mascot::ItemSprite(category, 1); }

}  // namespace

EquipmentController::EquipmentController(Object& row, int category)
    : category_(category),
      itemImage_(AddItemPlace(row)),
      itemText_(DialogParts::LeftAligned(ui::Value(row, "ItemText", {58, 0, 650, 96}, 34))),
      arrows_(ui::Picture(row, "Arrows", "ui/dialogs/bonus", {-302, -22, 46, 46}).object()) {
  // The row must already carry a Button, as none is added here.
  row.Get<Button>()->Clicked.Bind([category] { PanelsController::instance->GoToShop(category); });
}

void EquipmentController::Refresh() {
  constexpr float kShadow = 0.22f;
  const int item = std::max(0, GameVariables::instance->EquippedItem(category_));
  // Set apart from the sprite, because item 1 and the empty slot share one picture: putting that
  // item on changes only the alpha, and SetValues keeps the child.
  itemImage_.alpha = item > 0 ? 1 : kShadow;
  if (item == 0) return SetValues(EmptyEquipImage(category_), kUnknownItem);
  SetValues(Mascot::ItemSprite(category_, item), Util::GetStyleItemDescription(item, category_));
}

void EquipmentController::SetValues(const Sprite* itemSprite, std::string_view itemDesc) {
  itemText_.text = std::string(itemDesc);
  arrows_.SetActive(itemDesc != kUnknownItem);
  // The new sprite is remembered even when the picture is kept. The child count makes the first
  // call build the picture even if the sprite is null, which is also the starting value of
  // shownSprite_.
  if (itemSprite == std::exchange(shownSprite_, itemSprite) && itemImage_.childCount() > 0) return;
  itemImage_.DestroyChildren();
  Mascot::AddItem(itemImage_, "Item", itemSprite, ColorCode::Theme, kItemSize);
}

}  // namespace qv
