/*
 * Plays through the shop as a customer would and checks the badges that point to its items.
 * EnterWith opens the shop with a given purse, TryOn puts an item on the model, Buy pays for it,
 * and the apply button makes the player wear it; these are separate steps, and the tests check
 * that none does the work of another. Lasting results are read from the profile, often after a
 * restart, and passing ones from widgets and toasts. The badge tests cover the list as plain data
 * first and then the controller that stores it.
 */
#include "driver/lesson_play.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "progression/notification_controller.h"
#include "progression/shop/shop_controller.h"
#include "progression/shopping.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/mascot.h"

namespace qv {
namespace {

using namespace ShopCategory;

class Shop : public ShoppingTest {
 protected:
  // Enters from the world scene, where the tests that leave the shop expect to arrive.
  void EnterWith(int glimos, const ProfileEdit& edit = nullptr) {
    StartWith(glimos, edit);
    GoTo(SceneName::World);
    GameController::GoToShop();
    WaitForScene(SceneName::Shop);
  }

  void TryOn(const std::string& department, int item) {
    Tap(department + "Tab");
    Tap(fmt::format("{}Scroll/Item{}", department, item));
    Wait(0.5f);
  }

  void Buy() {
    Tap("PriceButton");
    LessonPlay::Answer(*this);
    Wait(0.5f);
  }
};

TEST_F(Shop, SellsEveryItemAtThePriceItShows) {
  constexpr int kPurse = 10000;
  EnterWith(kPurse);
  int sold = 0;
  for (const auto& department : ShopCatalogue::kDepartments) {
    const int category = department.category;
    // Item 0 is skipped because it is what the player wears without having bought anything.
    for (int item = 1; item < department.itemCount; ++item, ++sold) {
      SCOPED_TRACE(ShopItemCode::Of(category, item));
      // Hats and weapons 1 to 9 cost 150 and everything else 100.
      const int price = (category == Hat || category == Weapon) && item <= 9 ? 150 : 100;
      const int before = profile().glimos;
      TryOn(department.name, item);
      EXPECT_EQ(TextOf("PriceButton"), fmt::format("{} GLM", price));
      // The locked button appears beside the price for items 1 to 4 and from 10 up, but such items
      // can be bought all the same.
      EXPECT_EQ(Shows("LockedButton"), item < 5 || item > 9);
      Buy();
      EXPECT_EQ(before - profile().glimos, price);
      EXPECT_EQ(profile().shopItemsStatus[category][item], ShopItemStatus::Bought);
      EXPECT_EQ(toast.strength, ShopItemCode::Of(category, item));
      EXPECT_FALSE(Shows("PriceButton") || Shows("LockedButton"));
    }
  }
  EXPECT_EQ(sold, 4 * 14 + 2 * 9);
  // A copy is needed, since the restart loads the profile again.
  const Profile bought = profile();
  Restart();
  // The 18 are nine hats and nine weapons; the other 56 of the 74 items cost 100, so 8300 is spent
  // and 1700 left.
  EXPECT_EQ(profile().glimos, kPurse - 18 * 150 - 56 * 100);
  EXPECT_EQ(profile().shopItemsStatus, bought.shopItemsStatus);
  EXPECT_EQ(profile().glimoHat, 0) << "bought is not yet worn";
}

TEST_F(Shop, ChargesNothingForWhatItRefusesOrThePlayerOwns) {
  // One Glimo short of the price of hat 1.
  EnterWith(149);
  TryOn("Hat", 1);
  Tap("LockedButton");
  EXPECT_EQ(TakeToast(), Localize("Msg.UnlockItem"));
  Buy();
  EXPECT_EQ(TakeToast(), Localize("Msg.NotEnoughGlimos"));
  Tap("ApplyButton");
  EXPECT_EQ(TakeToast(), "Not yours yet: Sweetheart Topper (Hats). Buy it, or try on one you own.");

  const auto statuses = profile().shopItemsStatus;
  // A call by code goes past the buttons, so the controller itself has to turn these codes down
  // without touching money or statuses.
  for (const int code : {0, 100, 410, 15, 600, -1}) ShopController::instance->BuyItem(code);
  EXPECT_EQ(profile().glimos, 149);
  EXPECT_EQ(profile().shopItemsStatus, statuses);
  EXPECT_EQ(profile().glimoHat, 0);
}

TEST_F(Shop, ASwipeDressesTheModelAndOnlyApplyingDressesThePlayer) {
  // The purse is empty, so applying the hat works purely because an unlocked item counts as owned.
  EnterWith(0, [](Profile& p) { p.shopItemsStatus[Hat][1] = ShopItemStatus::Unlocked; });
  Tap("BeardTab");
  Tap("HatTab");
  // Switching tabs tries nothing on, so there is nothing to apply.
  EXPECT_FALSE(Shows("ApplyButton"));

  // Dragging item 1 to where item 0 stands moves the shelf by one place, which selects hat 1
  // without a tap on it.
  Drag(PointOf(Get("HatScroll/Item1")), PointOf(Get("HatScroll/Item0")));
  Wait(0.5f);
  EXPECT_EQ(Get("Model/Hat").Get<Image>()->sprite->id(), "hat1");
  EXPECT_EQ(profile().glimoHat, 0);

  Tap("ApplyButton");
  EXPECT_FALSE(Shows("ApplyButton"));
  Restart();
  EXPECT_EQ(profile().glimoHat, 1);
  EXPECT_EQ(profile().currentLives, 7) << "the hat's new slot has to be waited for";
  // The hat raises the maximum from 7 to 8, and the new life takes one ordinary wait of 899
  // seconds. The short wait after the jump lets the refill come in.
  SkipTime(899);
  Wait(1.1f);
  EXPECT_EQ(profile().currentLives, 8);
}

TEST_F(Shop, ComingBackToWhatIsWornStillCountsAsATryOnOfThatCategory) {
  EnterWith(0);
  const ShopController& shop = *ShopController::instance;
  TryOn("Hat", 1);
  // Hat 0 is what the player already wears, so the look ends up unchanged; the category must stay
  // marked regardless.
  TryOn("Hat", 0);
  TryOn("WeaponColor", 1);
  TryOn("WeaponColor", 0);
  EXPECT_EQ(shop.currentScrollId(), WeaponColor);
  EXPECT_EQ(shop.currentScrollObject().currentIndex(), 0);
  EXPECT_TRUE(shop.saveHat() && shop.saveWeaponColor());
  // The marks belong to single categories: trying on a hat or a weapon paint does not mark the hat
  // paint or the weapon.
  EXPECT_FALSE(shop.saveBeard() || shop.saveGlasses() || shop.saveWeapon() || shop.saveHatColor());
  EXPECT_TRUE(Shows("ApplyButton"));

  Tap("ApplyButton");
  // Applying clears the marks even though the worn values stay at 0.
  EXPECT_FALSE(shop.isChangedData());
  EXPECT_EQ(profile().glimoHat, 0);
  EXPECT_EQ(profile().glimoWeaponColor, 0);
}

TEST_F(Shop, SavingOnTheWayOutStaysInTheShopUntilAllThatIsTriedOnIsOwned) {
  EnterWith(100);
  // The first wait lets the dialog open, and the last is long enough for a change of scene, so
  // staying in the shop is a real refusal.
  const auto leaveAndSave = [this] {
    Tap("BackButton");
    Wait(0.6f);
    Tap("YesButton");
    Wait(2);
  };
  TryOn("WeaponColor", 2);
  // What is owned is open, and what is not lies in another tab.
  TryOn("Hat", 0);
  // Hat 0 in the open tab is owned, but the paint tried on earlier is not. The check therefore has
  // to cover the other categories as well as the one on show.
  leaveAndSave();
  EXPECT_EQ(TakeToast(), "Not yours yet: Fire Red (Weapon paints). Buy it, or try on one you own.");
  Tap("XButton");
  Wait(0.6f);
  Tap("WeaponColorTab");
  // The purse holds exactly the 100 that the paint costs, after which the same way out succeeds.
  Buy();
  leaveAndSave();
  EXPECT_EQ(Stage::instance->activeScene(), SceneName::World);
  EXPECT_EQ(profile().glimoWeaponColor, 2);
}

TEST_F(Shop, AskedOnTheWayOutWhetherToKeepANewLookTheMascotWearsIt) {
  EnterWith(0, [](Profile& p) { p.shopItemsStatus[Hat][1] = ShopItemStatus::Unlocked; });
  // Reads the hat on the mascot inside the dialog, not the one on the shop's model.
  const auto hatOverTheDialog = [this] {
    return Get("StatusDialog/Mascot/Head/Hat").Get<Image>()->sprite->id();
  };
  TryOn("Hat", 1);
  Tap("BackButton");
  Wait(0.6f);
  EXPECT_EQ(hatOverTheDialog(), "hat1");
  // Declining leaves the shop and drops the hat that was tried on.
  Tap("NoButton");
  WaitForScene(SceneName::World);
  EXPECT_EQ(profile().glimoHat, 0);

  PanelsController::instance->ShowDialog(DialogType::Settings);
  Wait(0.6f);
  EXPECT_EQ(hatOverTheDialog(), "hat0") << "any other dialog shows what is worn";
}

TEST_F(Shop, AnItemThatSpeedsLivesUpRestartsTheWait) {
  EnterWith(0, [](Profile& p) { p.shopItemsStatus[Beard][3] = ShopItemStatus::Unlocked; });
  // A life has to be missing first, or no wait would be running to restart.
  lives().loseOneLife();
  TryOn("Beard", 3);
  Tap("ApplyButton");
  // The wait starts over at the faster rate: 764 seconds, about 15 per cent less than 899.
  EXPECT_NEAR(lives().getRefillSecondsLeft(), 764, 1);
}

TEST_F(Shop, RerollsTheJesterItemThatIsWornForOneGlimo) {
  constexpr int kRolls = 40;
  // Pays for the glasses at 100 and for exactly 40 rerolls at one Glimo each.
  EnterWith(100 + kRolls);
  TryOn("Glasses", 9);
  Buy();
  // The string has one digit for each of the six categories, and the second belongs to the
  // glasses. Buying item 9 already rolls an ability from 1 to 8.
  EXPECT_THAT(profile().jesterAbilities, testing::MatchesRegex("0[1-8]0000"));
  Tap("RerollButton");
  // Bought is not worn, so the reroll is refused.
  EXPECT_EQ(TakeToast(), Localize("_01_MustEquipItem"));

  Tap("ApplyButton");
  for (int roll = 0; roll < kRolls; ++roll) {
    const std::string before = profile().jesterAbilities;
    Tap("RerollButton");
    // A reroll has to give a different ability from the one before, so a paid roll is not wasted
    // on a repeat.
    EXPECT_NE(profile().jesterAbilities, before);
    EXPECT_THAT(profile().jesterAbilities, testing::MatchesRegex("0[1-8]0000"));
    EXPECT_EQ(TextOf("ItemDescription"),
              ShopCatalogue::ItemDescription(Glasses, profile().JesterAbility(Glasses)));
    EXPECT_EQ(profile().currentLives, 7);
    // Some abilities raise the maximum number of lives. The player holds 7, so the refill must run
    // exactly while the maximum is above that, and stop again when a roll takes the extra slot
    // away.
    EXPECT_EQ(lives().regenerationRunning(), lives().getMaxNumberOfLives() > 7);
  }
  Tap("RerollButton");
  EXPECT_EQ(TakeToast(), Localize("Msg.NotEnoughGlimos"));
  // 140 - 100 - 40 = 0, which also shows that the two refused rerolls cost nothing.
  EXPECT_EQ(profile().glimos, 0);
}

TEST_F(Shop, TheLastDyeRollsTheHatsAbilityButSellsNoRerolls) {
  EnterWith(100);
  TryOn("HatColor", 9);
  Buy();
  EXPECT_FALSE(Shows("RerollButton"));
  // The dye is a hat paint, yet the digit it fills is the first one, that of the hat.
  EXPECT_THAT(profile().jesterAbilities, testing::MatchesRegex("[1-8]00000"));
}

TEST_F(Shop, OpensOnTheRequestedCategoryAndClearsABadgeOnceItsItemIsSeen) {
  StartWith(0);
  NotificationController::instance->AppendNotification(Weapon, 1);
  NotificationController::instance->AppendNotification(Weapon, 2);
  profile().shopCategory = Weapon;
  GoTo(SceneName::Shop);
  // The request is used up on opening, so a later visit does not jump to the same category.
  EXPECT_EQ(profile().shopCategory, None);
  EXPECT_FALSE(Shows("HatTab/Badge"));

  Tap("WeaponScroll/Item1");
  EXPECT_FALSE(Shows("WeaponScroll/Item1/Badge"));
  // The tab keeps its badge as long as one of its items still has one; seeing item 2 then clears
  // both.
  EXPECT_TRUE(Shows("WeaponScroll/Item2/Badge") && Shows("WeaponTab/Badge"));
  TryOn("Weapon", 2);
  EXPECT_FALSE(Shows("WeaponTab/Badge"));
}

// A cell of the shelf shows the item of its place, and a hat or a weapon stands on its outline as
// it does on the mascot; the mascot on the stand wears what is tried on.
TEST_F(Shop, EachCellShowsTheItemOfItsPlaceAndAHatOrAWeaponItsOutline) {
  EnterWith(0);
  const auto sprite = [this](std::string_view path) {
    return Get("ShopCanvas").Find(path)->Get<Image>()->sprite;
  };
  for (const auto& [shelf, category] :
       {std::pair{"WeaponScroll", Weapon}, {"HatScroll", Hat}, {"BeardScroll", Beard}}) {
    for (int item = 0; item < ShopCategory::ItemCount; ++item) {
      SCOPED_TRACE(fmt::format("{}/{}", shelf, item));
      const std::string goods = fmt::format("{}/Item{}/Goods", shelf, item);
      EXPECT_EQ(sprite(goods + "/Picture"), Mascot::ItemSprite(category, item));
      // Beards have no outline, so a null result is expected for them and checked before anything
      // is read from it.
      const Object* outline = Get("ShopCanvas").Find(goods + "/Outline");
      ASSERT_EQ(outline != nullptr, category != Beard);
      if (!outline) continue;
      EXPECT_EQ(outline->Get<Image>()->sprite, Mascot::ItemSprite(category, item, "White"));
      // The first sibling is drawn first, so the outline must come before the picture to lie
      // beneath it.
      EXPECT_EQ(outline->siblingIndex(), 0) << "behind the item";
      EXPECT_EQ(outline->rect(), Get("ShopCanvas").Find(goods + "/Picture")->rect());
    }
  }
  TryOn("Weapon", 3);
  EXPECT_EQ(Get("ShopCanvas").Find("Mascot/Arm/Weapon")->Get<Image>()->sprite,
            Mascot::ItemSprite(Weapon, 3));
}

TEST_F(Shop, EachCategoryShowsItsItemsOnTheCardAndReopeningKeepsWhatIsTriedOn) {
  EnterWith(0);
  ShopController& shop = *ShopController::instance;
  using Routine = void (ShopController::*)(int item);
  // Calls the routine of each category directly with item 1, so the card is tested without going
  // through tabs and shelves.
  const std::pair<int, Routine> routines[] = {
      {Beard, &ShopController::SetButtonStatusBeard},
      {Hat, &ShopController::SetButtonStatusHats},
      {Glasses, &ShopController::SetButtonStatusGlasses},
      {Weapon, &ShopController::SetButtonStatusWeapons},
      {HatColor, &ShopController::SetButtonStatusHatColors},
      {WeaponColor, &ShopController::SetButtonStatusWeaponColors}};
  for (const auto& [category, routine] : routines) {
    SCOPED_TRACE(category);
    (shop.*routine)(1);
    EXPECT_EQ(TextOf("ItemDescription"), ShopCatalogue::ItemDescription(category, 1));
    EXPECT_TRUE(Shows("PriceButton")) << "item 1 is for sale";
  }

  TryOn("Weapon", 6);
  // Puts a beard on the card while weapon 6 is still the item tried on. The refresh has to go back
  // to the weapon, not keep the last thing shown.
  shop.SetButtonStatusBeard(0);
  shop.UpdateShopButtonStatus();
  EXPECT_EQ(TextOf("ItemDescription"), ShopCatalogue::ItemDescription(Weapon, 6));
  EXPECT_EQ(profile().glimoWeaponShop, 6);

  ShopController::OnShopLoadingClick();
  EXPECT_EQ(TakeToast(), Localize("Msg.PurchasesLoad"));
}

using Badges = ShoppingTest;

TEST(BadgeList, KeepsOneBadgeAnItemAndTakesOffOnlyThatItem) {
  NotificationManager list;
  EXPECT_FALSE(list.HasUnreadNotifications());
  list.AppendNotification({NotificationCategory::Market, 0});
  // Appending the same badge again must not add a second entry.
  list.AppendNotification({NotificationCategory::Market, 0});
  EXPECT_EQ(list.SaveToString(),
            R"({"notifications":[{"notificationShopCategory":12,"notificationShopItemIndex":0}]})");

  list = {{{Hat, 4}, {Hat, 5}}};
  list.RemoveNotification({Hat, 4});
  // Removing a badge that is not in the list changes nothing.
  list.RemoveNotification({Hat, 9});
  EXPECT_THAT(list.notifications, testing::ElementsAre(Notification{Hat, 5}));
  EXPECT_TRUE(list.HasUnreadNotifications());
  EXPECT_TRUE(list.CategoryHasUnreadNotifications(Hat));
  EXPECT_FALSE(list.CategoryHasUnreadNotifications(NotificationCategory::Market));
}

TEST(BadgeList, ACopyIsItsOwnAndAnAbsentListCopiesAsAnEmptyOne) {
  EXPECT_TRUE(Util::CopyNotificationsArray(std::nullopt).empty());
  const std::vector<Notification> badges{{Hat, 4}, {NotificationCategory::Market, 0}};
  std::vector<Notification> copy = Util::CopyNotificationsArray(badges);
  EXPECT_EQ(copy, badges);
  // Changing the copy must not reach the original list.
  copy[0].notificationShopItemIndex = 5;
  EXPECT_EQ(badges[0], (Notification{Hat, 4}));
  EXPECT_TRUE(NotificationManager::CreateFromJSON("").notifications.empty());
}

TEST_F(Badges, AreStoredOnceEachAndReadBackInOrder) {
  StartWith(0);
  const auto stored = [] { return CheckedPrefs::GetString("Notifications"); };
  // One text is cut short, and the other is valid JSON with an object where the array should be.
  // Both must read as an empty list.
  for (const char* unreadable : {"[", R"({"notifications":{}})"}) {
    CheckedPrefs::SetString("Notifications", unreadable);
    NotificationController::instance->ReadAndDisplayNotifications();
    EXPECT_FALSE(NotificationController::instance->HasUnreadNotifications());
  }
  // Entries are judged one by one: a category given as text, a bare number and an entry without a
  // category are dropped, while the two well-formed ones survive in their order.
  CheckedPrefs::SetString("Notifications", R"({"notifications":[{"notificationShopCategory":"1"},
      {"notificationShopCategory":1,"notificationShopItemIndex":3}, 7,
      {"notificationShopItemIndex":2}, {"notificationShopCategory":12,"notificationShopItemIndex":0}]})");
  NotificationController::instance->ReadAndDisplayNotifications();
  EXPECT_THAT(
      NotificationController::instance->GetNotifications(),
      testing::ElementsAre(Notification{Hat, 3}, Notification{NotificationCategory::Market, 0}));
  // Leaves the market badge alone in the list, so the two appends that follow would show as
  // duplicates if they added anything.
  NotificationController::instance->RemoveNotification(Hat, 3);

  GameController::AppendMarketNotification();
  GameController::AppendMarketNotification();
  EXPECT_EQ(stored(),
            R"({"notifications":[{"notificationShopCategory":12,"notificationShopItemIndex":0}]})");
  NotificationController::instance->AppendNotification(Hat, 5);
  NotificationController::instance->AppendNotification(Hat, 4);

  int loads = 0;
  // The subscription has to be in place before the restart, since the load it counts happens
  // during it.
  const auto counting = NotificationController::NotificationsLoaded.Subscribe([&] { ++loads; });
  Restart();
  EXPECT_EQ(loads, 1);
  GameController::GoToMarket();
  // Visiting the market takes its badge off. The others keep the order in which they were added, 5
  // before 4, and are not sorted.
  EXPECT_THAT(NotificationController::instance->GetNotifications(),
              testing::ElementsAre(Notification{Hat, 5}, Notification{Hat, 4}));
}

}  // namespace
}  // namespace qv
