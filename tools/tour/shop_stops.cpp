/*
 * Pictures the style shop, the market and the reward panel. All three start as the same shopper,
 * with a set purse, and what is owned or running is then written into the live profile between
 * pictures instead of being bought.
 */
#include "progression/notification_controller.h"
#include "progression/rewards/unified_ad_controller.h"
#include "tour/tour.h"

namespace qv {
namespace {

void Shopper(Profile& profile) {
  Profiles::Veteran(profile);
  profile.glimos = 420;
  profile.hints = 12;
  profile.clocks = 3;
  profile.kinderType = SurpriseEggType::Egg1;
  profile.kinderReward = "1,0,0,0,5,0";
  profile.shopItemsStatus[ShopCategory::Hat][1] = ShopItemStatus::Unlocked;
}

const TourStop shop("shop", [](Tour& tour) {
  tour.StartAs(Shopper);
  // Added before the shop opens, for the same hat that Shopper has unlocked.
  NotificationController::instance->AppendNotification(ShopCategory::Hat, 1);
  tour.GoTo(SceneName::Shop);
  tour.Shot("shop");
  // The department makes both paths: Hat and 9 tap HatTab, then HatScroll/Item9. The tab goes
  // first, to bring up the list that holds the item.
  const auto tryOn = [&](const std::string& department, int item) {
    tour.Tap(department + "Tab");
    tour.Tap(fmt::format("{}Scroll/Item{}", department, item));
    tour.Wait(0.6f);
  };
  tryOn("Hat", 9);
  tour.Shot("shop-jester");
  tryOn("Beard", 13);
  tryOn("Glasses", 12);
  tryOn("Weapon", 14);
  tour.Shot("shop-locked");
  tryOn("WeaponColor", 4);
  tryOn("HatColor", 2);
  tour.Shot("shop-dyes");
  // The refusal names the piece not owned, which lies in another tab.
  tour.profile().shopItemsStatus[ShopCategory::HatColor][2] = ShopItemStatus::Bought;
  tour.Tap("ApplyButton");
  tour.Wait(0.25f);
  tour.Shot("shop-not-owned");
  // Marks as bought whatever is being tried on in each category, so that the second tap on Apply
  // has nothing left to refuse.
  for (int category = 0; category < ShopCategory::Count; ++category) {
    tour.profile().shopItemsStatus[category][tour.profile().TryOnItem(category)] =
        ShopItemStatus::Bought;
  }
  tour.Tap("HatTab");
  tour.Tap("ApplyButton");
  tour.Wait(0.25f);
  tour.Shot("shop-worn");
});

const TourStop market("market", [](Tour& tour) {
  tour.StartAs(Shopper);
  tour.GoTo(SceneName::Developer);
  tour.Shot("market");
  // Leaves the market while the profile changes, so that it is entered anew with the lives and the
  // bonus in place.
  tour.GoTo(SceneName::About);
  tour.profile().noAds = Profile::kAdsShown;
  tour.profile().extraLives = 5;
  tour.profile().bonusExpiryDate = DateTime::Now() + TimeSpan::FromDays(3);
  tour.GoTo(SceneName::Developer);
  tour.Tap("ExtractorInfo");
  tour.Wait(0.4f);
  tour.Shot("market-running");
});

const TourStop rewardPanel("reward-panel", [](Tour& tour) {
  tour.StartAs(Shopper);
  tour.GoTo(SceneName::Board);
  // Closes the panel again and gives it time to go, so that the next call starts from a clear
  // board.
  const auto show = [&](std::string_view shot) {
    UnifiedAdController::instance->ShowAdPanel();
    tour.Wait(0.6f);
    tour.Shot(shot);
    tour.Tap("ClosePanelButton");
    tour.Wait(0.6f);
  };
  show("reward-panel");
  tour.profile().messagesStatus[MessageFlag::BotArrived] = 0;
  show("reward-panel-empty");
});

}  // namespace
}  // namespace qv
