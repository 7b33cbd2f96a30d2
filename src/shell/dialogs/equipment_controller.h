// One row of the profile: what the mascot wears in a slot and the bonus it gives. A tap leads to
// that shelf of the style shop.
#pragma once

#include "engine/ui/text.h"

namespace qv {

class EquipmentController : public Component {
 public:
  // Fills `row`, for a ShopCategory.
  EquipmentController(Object& row, int category);

  void Refresh();

 private:
  int category_;
  int shownItem_ = -1;
  Object& itemImage_;
  Text& itemText_;
  Object& arrows_;
};

}  // namespace qv
