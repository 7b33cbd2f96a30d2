/*
 * Builds one category of the style shop, a tab and a sliding row of cells, and redraws it from the
 * profile and the unread badges. Add makes the row, its cells and the tab in one go and leaves the
 * row hidden until SetOpen. Refresh then sets the marks and badges, while each movement of the
 * scroll view resizes the items through SwellTheMiddle. Cells are kept in item order, so a cell's
 * index is its item number throughout.
 */
#include "progression/shop/item_shelf.h"

#include <fmt/core.h>

#include "model/game_variables.h"
#include "progression/notification_controller.h"
#include "shell/mascot.h"

namespace qv {
namespace {

constexpr ui::Box kRow{0, -484, 1080, 250};
constexpr Vec2 kCellSize{224, 250};
constexpr float kScaleAside = 0.76f;
constexpr float kOpenTabRise = 10;

struct Mark {
  const char* sprite;
  int color;
};
constexpr Mark kLocked{"ui/icons/lock", ColorCode::Yellow};
constexpr Mark kForSale{"board/bombs/glimo", ColorCode::Glimos};
constexpr Mark kWorn{"shop/marks/worn", ColorCode::Theme};

// Null means the item is owned but not worn, and its cell then shows no mark. A status that is
// neither owned nor for sale counts as locked.
const Mark* MarkOf(const Profile& profile, int category, int item) {
  const int status = profile.shopItemsStatus[category][item];
  if (ShopItemStatus::IsOwned(status)) {
    return profile.EquippedItem(category) == item ? &kWorn : nullptr;
  }
  return status == ShopItemStatus::ForSale ? &kForSale : &kLocked;
}

// Weapons are long and thin, so they lean across their square. A cell's item stands on its outline.
Object& AddGoods(Object& parent, int category, int item, float size, bool outlined = false) {
  // A leaning weapon gets a square a quarter larger to make up for its thin shape: 188 in a cell
  // becomes 235.
  const bool leans = category == ShopCategory::Weapon;
  const float square = leans ? size * 1.25f : size;
  return (outlined ? Mascot::AddShopItem(parent, "Goods", category, item, square)
                   : Mascot::AddItem(parent, "Goods", category, item, square))
      .Rotated(leans ? -35 : 0);
}

// Fills the empty shelf beyond the first or the last item.
void AddSign(Object& cell, float side, const std::string& key) {
  // With side -1 the sign spans -500 to -160 from the middle of its cell, which itself reaches
  // only to -112, so it lies wholly outside the cell.
  Object& sign = ui::Picture(cell, "Sign", "shop/marks/sign", {side * 330, -6, 340, 236}).object();
  ui::Label(sign, "Text", key, {0, 24, 270, 110}, 46, ColorCode::Theme);
}

}  // namespace

ItemShelf& ItemShelf::Add(Object& canvas, const ShopCatalogue::Department& department, Vec2 tabAt,
                          ui::Action open) {
  const std::string name = department.name;
  Object& row = ui::Group(canvas, name + "Scroll", kRow).Hidden();
  auto& shelf = row.Add<ItemShelf>(department.category);
  // The scroll view has to exist before the cells, since AddCell puts them into it.
  shelf.scroll_ = &ScrollView::Create<SnapScrollView>(row, Axis::Horizontal);
  shelf.scroll_->Scrolled.Bind([&shelf] { shelf.SwellTheMiddle(); });
  for (int item = 0; item < department.itemCount; ++item) shelf.AddCell(item);
  // The signs are children of the end cells and so slide along with them. A department must
  // therefore have at least one item; with a single one, both signs hang on the same cell.
  AddSign(shelf.scroll_->content().child(0), -1, "Shop." + name);
  AddSign(shelf.scroll_->content().child(department.itemCount - 1), 1, "Shop." + name);

  shelf.tab_ =
      &ui::Key(canvas, name + "Tab", {tabAt.x, tabAt.y, 162, 136}, std::move(open)).object();
  // The face is looked up before the emblem and the badge are added, so that SetOpen recolours the
  // key and not one of those.
  shelf.tabFace_ = shelf.tab_->GetInChildren<Image>();
  AddGoods(*shelf.tab_, department.category, department.emblem, 100).At(0, 7);
  shelf.tabBadge_ = &ui::Badge(*shelf.tab_, "Badge", {62, 54});
  return shelf;
}

void ItemShelf::AddCell(int item) {
  Object& cell = scroll_->AddItem(fmt::format("Item{}", item), kCellSize);
  ui::Picture(cell, "Shadow", "ui/kit/shadow", {0, -100, 150, 28});
  Object& picture = AddGoods(cell, category_, item, 188, true);
  // Refresh, MarkOf and SwellTheMiddle take the position in this list for the item number, so
  // cells must be added from 0 upwards without gaps.
  cells_.push_back({&picture, &ui::Picture(cell, "Status", "", {70, -76, 70, 70}),
                    &ui::Badge(cell, "Badge", {70, 70})});
}

void ItemShelf::SetOpen(bool open) {
  object().SetActive(open);
  ui::Recolor(*tabFace_, open ? ui::kPrimary : ColorCode::Theme);
  tab_->pose.offset.y = open ? kOpenTabRise : 0;
}

void ItemShelf::Refresh() {
  const NotificationController& badges = *NotificationController::instance;
  // The tab's badge is set even when the row is closed, as the tab is on show all the time.
  tabBadge_->SetActive(badges.CategoryHasUnreadNotifications(category_));
  for (int item = 0; const Cell& cell : cells_) {
    const Mark* mark = MarkOf(*GameVariables::instance, category_, item);
    cell.status->object().SetActive(mark);
    if (mark) {
      cell.status->sprite = LoadSprite(mark->sprite);
      ui::Recolor(*cell.status, mark->color);
    }
    // The count goes up here, at its last use in the round, so the mark and the badge speak of the
    // same item.
    cell.badge->SetActive(badges.IsUnread(category_, item++));
  }
}

void ItemShelf::SwellTheMiddle() {
  // The content moves left as the row advances, hence the minus sign. At x = -448 the middle is
  // 448 / 224 = 2, so item 2 has distance 0 and full size, while items 1 and 3, one cell away, are
  // at 0.76. Between two cells the value is a fraction and the sizes blend.
  const float middle = -scroll_->content().position.x / kCellSize.x;
  for (float item = 0; const Cell& cell : cells_) {
    cell.picture->Scaled(SmoothStep(1, kScaleAside, std::abs(item++ - middle)));
  }
}

}  // namespace qv
