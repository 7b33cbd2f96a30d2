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

const Mark* MarkOf(const Profile& profile, int category, int item) {
  const int status = profile.shopItemsStatus[category][item];
  if (ShopItemStatus::IsOwned(status)) {
    return profile.EquippedItem(category) == item ? &kWorn : nullptr;
  }
  return status == ShopItemStatus::ForSale ? &kForSale : &kLocked;
}

}  // namespace

ItemShelf& ItemShelf::Add(Object& canvas, const ShopCatalogue::Department& department, Vec2 tabAt,
                          ui::Action open) {
  const std::string name = department.name;
  Object& row = ui::Group(canvas, name + "Scroll", kRow).Hidden();
  auto& shelf = row.Add<ItemShelf>(department.category);
  shelf.scroll_ = &ScrollView::Create<SnapScrollView>(row, Axis::Horizontal);
  shelf.scroll_->Scrolled.Bind([&shelf] { shelf.SwellTheMiddle(); });
  for (int item = 0; item < department.itemCount; ++item) shelf.AddCell(item);

  shelf.tab_ = &ui::Key(canvas, name + "Tab", {tabAt.x, tabAt.y, 162, 136}, std::move(open)).object();
  shelf.tabFace_ = shelf.tab_->GetInChildren<Image>();
  Mascot::AddItem(*shelf.tab_, "Emblem", department.category, department.emblem, 100).At(0, 7);
  shelf.tabBadge_ = &ui::Badge(*shelf.tab_, "Badge", {62, 54});
  return shelf;
}

void ItemShelf::AddCell(int item) {
  Object& cell = scroll_->AddItem(fmt::format("Item{}", item), kCellSize);
  ui::Picture(cell, "Shadow", "ui/kit/shadow", {0, -100, 150, 28});
  Object& picture = Mascot::AddItem(cell, "Goods", category_, item, 188);
  cells_.push_back({&picture, &ui::Picture(cell, "Status", "", {70, -76, 70, 70}),
                    &ui::Badge(cell, "Badge", {76, 84})});
}

void ItemShelf::SetOpen(bool open) {
  object().SetActive(open);
  ui::Recolor(*tabFace_, open ? ui::kPrimary : ColorCode::Theme);
  tab_->pose.offset.y = open ? kOpenTabRise : 0;
}

void ItemShelf::Refresh() {
  const NotificationController& badges = *NotificationController::instance;
  tabBadge_->SetActive(badges.CategoryHasUnreadNotifications(category_));
  for (int item = 0; const Cell& cell : cells_) {
    const Mark* mark = MarkOf(*GameVariables::instance, category_, item);
    cell.status->object().SetActive(mark);
    if (mark) {
      cell.status->sprite = LoadSprite(mark->sprite);
      ui::Recolor(*cell.status, mark->color);
    }
    cell.badge->SetActive(badges.IsUnread(category_, item++));
  }
}

void ItemShelf::SwellTheMiddle() {
  const float middle = -scroll_->content().position.x / kCellSize.x;
  for (float item = 0; const Cell& cell : cells_) {
    cell.picture->Scaled(SmoothStep(1, kScaleAside, std::abs(item++ - middle)));
  }
}

}  // namespace qv
