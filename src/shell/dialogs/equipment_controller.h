// One row of the profile: what the mascot wears in a slot and the bonus it gives. A tap leads to
// that shelf of the style shop.
#pragma once

#include <string_view>

#include "engine/assets.h"
#include "engine/ui/text.h"

namespace qv {

class EquipmentController : public Component {
 public:
  // Fills `row`, for a ShopCategory.
  EquipmentController(Object& row, int category);

  // What the slot holds now.
  void Refresh();
  // An unknown item, "???", has no bonus to point at.
  void SetValues(const Sprite* itemSprite, std::string_view itemDesc);

 private:
  int category_;
  const Sprite* shownSprite_ = nullptr;
  Object& itemImage_;
  Text& itemText_;
  Object& arrows_;
};

}  // namespace qv
