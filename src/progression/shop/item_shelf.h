// One category of the style shop on screen: its tab, and the row of items that slides under the
// lamp. It shows what the profile and the unread badges say, and decides nothing.
#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "progression/shop/shop_catalogue.h"
#include "shell/ui.h"

namespace qv {

class ItemShelf : public Component {
 public:
  // `open` is what its tab, at `tabAt`, does. The row is hidden at first.
  static ItemShelf& Add(Object& canvas, const ShopCatalogue::Department& department, Vec2 tabAt,
                        ui::Action open);
  explicit ItemShelf(int category) : category_(category) {}

  SnapScrollView& scroll() const { return *scroll_; }
  void SetOpen(bool open);
  // Redraws the marks on the items (locked, for sale, worn) and all the unread badges.
  void Refresh();

 private:
  struct Cell {
    Object* picture;
    Image* status;
    Object* badge;
  };

  void AddCell(int item);
  void SwellTheMiddle();

  int category_;
  SnapScrollView* scroll_ = nullptr;
  Object* tab_ = nullptr;
  Image* tabFace_ = nullptr;
  Object* tabBadge_ = nullptr;
  std::vector<Cell> cells_;
};

}  // namespace qv
