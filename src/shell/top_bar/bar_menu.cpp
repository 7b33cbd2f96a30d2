/*
 * Builds the menu's button, its hidden panel of entries and a hidden hotspot beneath the top bar,
 * then opens and closes them together. Toggle shows panel and hotspot and starts the expand clip;
 * Collapse only starts the collapse clip, whose last step hides both. menuExpanded_ turns false as
 * the collapse starts, while the panel is still on show. The badges are separate from this:
 * UpdateNotificationLEDs sets them from the list of unread notifications.
 */
#include "shell/top_bar/bar_menu.h"

#include "model/interface_codes.h"
#include "progression/notification_controller.h"
#include "shell/audio_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr char kExpand[] = "MenuExpand";
constexpr char kCollapse[] = "MenuCollapse";

constexpr Vec2 kEntrySize{460, 116};
constexpr float kEntryPitch = 128;
constexpr float kBorder = 34;
constexpr int kEntryCount = 4;

// Takes the tap that dismisses the menu, and stays until the menu has gone: the board, which looks
// later in the frame, must find it there too, or that tap would throw a bomb.
Object& AddOutside(Object& bar, ui::Action dismiss) {
  const Vec2 screen = Screen::kCanvasSize;
  // From the canvas's bottom edge up to the bar. With a canvas 2000 high and the bar's edge at 800
  // the height is 1800 and the centre -100, so it spans -1000 to 800.
  const float height = screen.y / 2 + ui::kTopBarEdge;
  return ui::Hotspot(bar, "MenuOutside", {0, (height - screen.y) / 2, screen.x, height},
                     std::move(dismiss))
      .object()
      .Hidden();
}

Animator& AddPanel(Object& bar, Object& outside) {
  // Four entries at a pitch of 128 with 34 of border at either end make it 580 high; the width is
  // 460 + 68 = 528.
  const ui::Box box{530, 818, kEntrySize.x + 2 * kBorder, kEntryCount * kEntryPitch + 2 * kBorder};
  Object& panel = ui::Picture(bar, "Menu", "ui/kit/panel", box, ui::kSheet).object();
  // The pivot is the corner at the box's position, so the scale clips grow the panel out of its
  // top right corner and shrink it back there.
  panel.Pivoted(Anchor::TopRight).Hidden().Tagged(ui::kButtonTag).Add<HitArea>();
  auto& animator = panel.Add<Animator>();
  animator.unscaledTime = true;
  animator.Add(Clip(kExpand)
                   .Key("", Property::Scale, {{0, 0.4f}, {0.2f, 1}}, Ease::Overshoot)
                   .Key("", Property::Alpha, {{0, 0}, {0.1f, 1}}));
  animator.Add(Clip(kCollapse)
                   .Key("", Property::Scale, {{0, 1}, {0.12f, 0.4f}}, Ease::In)
                   .Key("", Property::Alpha, {{0, 1}, {0.12f, 0}})
                   .Call(0.12f, [&panel, &outside] {
                     outside.SetActive(false);
                     panel.SetActive(false);
                   }));
  return animator;
}

// Returns the entry's badge.
Object& AddEntry(Object& panel, std::string_view name, std::string_view icon, std::string_view key,
                 void (OptionsController::*operation)()) {
  // childCount is read before the entry is added, so it is the entry's index: 0 to 3 give 192, 64,
  // -64 and -192. Any other child added to the panel earlier would push the entries down.
  const float y = kEntryPitch * ((kEntryCount - 1) / 2.0f - static_cast<float>(panel.childCount()));
  Object& entry =
      ui::Key(panel, name, {0, y + 5, kEntrySize.x, kEntrySize.y}, bar::Does(operation)).object();
  ui::Icon(entry, "Icon", icon, {-168, 6}, 78);
  Text& caption = ui::Label(entry, "Text", key, {48, 6, 324, 88}, 42);
  caption.style.alignment = Anchor::Left;
  caption.style.minSize = 30;
  return ui::Badge(entry, "Notification", {212, 42});
}

// The game has no online service, so an entry that leads to one has neither size nor look.
Object& AddServiceEntry(Object& panel, std::string_view name,
                        void (OptionsController::*operation)()) {
  Object& entry = ui::Group(panel, name);
  entry.Add<Button>(bar::Does(operation));
  return entry.Tagged(ui::kButtonTag);
}

}  // namespace

// Members are initialised in the order the class declares them: outside_ must stay ahead of
// animator_, since AddPanel binds to it, and optionsButton_ ahead of optionsBadge_, which is its
// child. The dismiss action holds this, so the menu must not change address while the hotspot
// exists.
BarMenu::BarMenu(Object& bar, Object& questsBadge)
    : outside_(AddOutside(bar, [this] { Collapse(); })),
      optionsButton_(ui::IconButton(bar, "MenuButton", "menu", {468, bar::kLine},
                                    bar::Does(&OptionsController::OnMenuClicked))),
      animator_(AddPanel(bar, outside_)),
      optionsBadge_(ui::Badge(optionsButton_.object(), "OptionsButtonNotification", {42, 46})),
      questsBadge_(questsBadge) {
  using Options = OptionsController;
  Object& panel = animator_.object();
  AddEntry(panel, "SettingsButton", "settings", "Menu.Settings", &Options::OnSettingsClick);
  shopBadge_ = &AddEntry(panel, "ShopButton", "shop", "Sys.StyleShop", &Options::GoToShop);
  marketBadge_ =
      &AddEntry(panel, "MarketButton", "market", "World.BotsMarket", &Options::GoToMarket);
  AddEntry(panel, "AboutButton", "about", "Menu.About", &Options::ShowAbout);
  // These two come after the four visible entries, whose rows are counted from the panel's
  // children.
  AddServiceEntry(panel, "LeaderboardsButton", &Options::ShowLeaderBoard);
  AddServiceEntry(panel, "AchievementsButton", &Options::ShowAchievements).Hidden();
}

void BarMenu::Toggle() {
  AudioController::ButtonTap();
  if (menuExpanded_) return Collapse();
  menuExpanded_ = true;
  outside_.SetActive(true);
  animator_.object().SetActive(true);
  animator_.Restart(kExpand);
}

void BarMenu::Collapse() {
  // The exchange makes a call on a closed or closing menu do nothing, so the collapse clip is not
  // started over.
  if (std::exchange(menuExpanded_, false)) animator_.Restart(kCollapse);
}

void BarMenu::UpdateNotificationLEDs() {
  // All start false and are set once after the loop, so an empty list puts out every badge.
  bool shop = false, market = false, quests = false;
  for (const Notification& unread : NotificationController::instance->GetNotifications()) {
    const int category = unread.notificationShopCategory;
    shop |= NotificationCategory::IsStyleItem(category);
    market |= category == NotificationCategory::Market;
    quests |= category == NotificationCategory::DailyStory ||
              category == NotificationCategory::MonthlyStory;
  }
  shopBadge_->SetActive(shop);
  marketBadge_->SetActive(market);
  // Stands for the entries inside the menu while it is shut. Quests are left out, as their badge
  // lies outside it.
  optionsBadge_.SetActive(shop || market);
  questsBadge_.SetActive(quests);
}

}  // namespace qv
