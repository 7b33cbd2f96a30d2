#include "shell/dialogs/equipment_controller.h"

#include "model/game_variables.h"
#include "model/style_bonus.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/game_controller.h"
#include "shell/mascot.h"

namespace qv {
namespace {

constexpr float kItemSize = 88;

Object& AddItemPlace(Object& row) {
  DialogParts::AddCard(row, "Card", {}).Stretched();
  return row.AddChild("ItemImage").Anchored(Anchor::Left).At(76, 2);
}

// The shadow of the first item of the slot's kind.
void EmptyEquipImage(Object& place, int category) {
  constexpr float kShadow = 0.22f;
  Mascot::AddItem(place, "Item", category, 1, kItemSize);
  place.alpha = kShadow;
}

}  // namespace

EquipmentController::EquipmentController(Object& row, int category)
    : category_(category),
      itemImage_(AddItemPlace(row)),
      itemText_(DialogParts::LeftAligned(ui::Value(row, "ItemText", {58, 0, 650, 96}, 34))),
      arrows_(ui::Picture(row, "Arrows", "ui/dialogs/bonus", {-302, -22, 46, 46}).object()) {
  row.Get<Button>()->Clicked.Bind([category] {
    GameVariables::instance->shopCategory = category;
    GameController::GoToShop();
  });
}

void EquipmentController::Refresh() {
  const int item = std::max(0, GameVariables::instance->EquippedItem(category_));
  itemText_.text = item > 0 ? Util::GetStyleItemDescription(item, category_) : "???";
  arrows_.SetActive(item > 0);
  if (item == std::exchange(shownItem_, item)) return;
  itemImage_.DestroyChildren();
  if (item == 0) return EmptyEquipImage(itemImage_, category_);
  Mascot::AddItem(itemImage_, "Item", category_, item, kItemSize);
  itemImage_.alpha = 1;
}

}  // namespace qv
