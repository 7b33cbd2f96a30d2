/*
 * Runs the trying on, buying and applying of the mascot's outfit. Scrolling a shelf writes the
 * try-on item into GameVariables and sets the category's bit in triedOn_; SaveData checks those
 * choices, copies them to the equipped items and clears the bits. BuyItem and GenerateJesterItem
 * take the payment before they change the profile, then refresh the lives and save. Redraw brings
 * the shelves, the card and the apply button back into line after each of these.
 */
#include "progression/shop/shop_controller.h"

#include "engine/animator.h"
#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "platform/log.h"
#include "progression/lives_manager.h"
#include "progression/notification_controller.h"
#include "progression/shop/item_shelf.h"
#include "progression/shop/shop_catalogue.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/mascot.h"
#include "shell/top_bar/options_controller.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

GameVariables& Vars() { return *GameVariables::instance; }

// Indexes the status table directly, so the item must be one that the shop stocks.
bool Owns(int category, int item) {
  return ShopItemStatus::IsOwned(Vars().shopItemsStatus[category][item]);
}

void Refuse(std::string_view key) { UserController::ShowMessage(Localize(key), ToastMode::Error); }

}  // namespace

// The try-on starts from what is worn, which drops choices left over from an earlier visit. A worn
// item that the shop does not stock is shown as item 0, so that the shelves and the card get a
// valid index.
void ShopController::Awake() {
  for (int category = 0; category < ShopCategory::Count; ++category) {
    const int worn = Vars().EquippedItem(category);
    Vars().TryOnItem(category) = ShopCatalogue::Stocks(category, worn) ? worn : 0;
  }
  abilityRegenerated_ = false;
  updateWhenBot_ = false;
}

void ShopController::OnEnable() {
  Listen(Localization::LanguageChanged, [this] { Redraw(); });
  // The monthly story can give an item away in a dialog over the shop.
  Listen(PanelEvents::PanelOut, [this] { Redraw(); });
}

void ShopController::Start() {
  // As the top bar decides, off the board.
  updateWhenBot_ = Vars().IsMessageDisplayed(MessageFlag::BotArrived) &&
                   Vars().IsMessageDisplayed(MessageFlag::HintBombLesson);
  // The request is used up here; without a new one, the next visit opens on the hats.
  const int requested = std::exchange(Vars().shopCategory, ShopCategory::None);
  SetActiveScroll(requested == ShopCategory::None ? ShopCategory::Hat : requested);
}

void ShopController::SetActiveScroll(int shopCategory) {
  currentActiveCategory_ = shopCategory;
  for (int category = 0; category < ShopCategory::Count; ++category) {
    shelves_[category]->SetOpen(category == shopCategory);
  }
  // Opening a tab jumps to the item already tried on. The flag makes SetScrollValue ignore an
  // index change raised by that jump, which would otherwise count as a try-on and bring up the
  // apply button.
  instantScroll_ = true;
  currentScrollObject().ScrollTo(Vars().TryOnItem(shopCategory), true);
  instantScroll_ = false;
  Redraw();
}

SnapScrollView& ShopController::currentScrollObject() const {
  return shelves_[currentActiveCategory_]->scroll();
}

void ShopController::SetScrollValue() {
  if (instantScroll_) return;
  const int item = currentScrollObject().currentIndex();
  // The bit is set even when the player scrolls back to the item that is worn. Only a successful
  // SaveData clears it.
  triedOn_.set(currentActiveCategory_);
  Vars().TryOnItem(currentActiveCategory_) = item;
  ImageController::OutfitChanged.Raise();
  mascot_->Restart("TryOn");
  MarkSeen(item);
}

void ShopController::UpdateNotificationLEDs(int item) {
  ButtonTap();
  MarkSeen(item);
}

// Redraws whether or not the item was unread; SetScrollValue relies on this to show the new
// choice.
void ShopController::MarkSeen(int item) {
  if (NotificationController::instance->IsUnread(currentActiveCategory_, item)) {
    NotificationController::instance->RemoveNotification(currentActiveCategory_, item);
    OptionsController::instance->UpdateNotificationLEDs();
  }
  Redraw();
}

void ShopController::SaveData() {
  ButtonTap();
  // All categories are checked before anything is applied: with an owned hat and a beard that is
  // not owned, neither is put on. Categories without a try-on are skipped.
  for (int category = 0; category < ShopCategory::Count; ++category) {
    if (!triedOn_[category] || Owns(category, Vars().TryOnItem(category))) continue;
    OptionsController::instance->previousAction.clear();
    // The item may be in another tab than the one open.
    return UserController::ShowMessage(
        ShopCatalogue::NotOwnedMessage(category, Vars().TryOnItem(category)), ToastMode::Error);
  }
  // Must come before the copying below. The effects are found by comparing the equipped outfit
  // with the one tried on, and afterwards the two are equal.
  UpdateOnTheFly(ShopCatalogue::LifeEffectsOfTryOn(Vars()));
  for (int category = 0; category < ShopCategory::Count; ++category) {
    Vars().EquippedItem(category) = Vars().TryOnItem(category);
  }
  if (std::exchange(updateWhenBot_, false)) OptionsController::instance->EnabledWhenBotArrives();
  triedOn_.reset();
  OptionsController::instance->UpdatePortrait();
  PanelsController::instance->UpdatePortrait();
  LivesManager::instance->StartAfterDataLoad();
  UserController::SaveInQueue();
  mascot_->Restart("ShowOff");
  Redraw();
}

// A new slot must be waited for, and so must a life whose interval has changed.
void ShopController::UpdateOnTheFly(ShopCatalogue::LifeEffects effects) {
  // A re-roll keeps the same jester item in place, so comparing outfits finds no change. Both
  // effects are therefore assumed.
  if (abilityRegenerated_) effects = {.onMaximum = true, .onInterval = true};
  LivesManager& lives = *LivesManager::instance;
  if (effects.onMaximum) LogInfo("Applying glimo updates...");
  if (effects.onInterval) LogInfo("Applying vampire updates...");
  const int maximum = lives.getMaxNumberOfLives();
  // A larger maximum restarts the wait only when the lives are full: at 5 of 5 with a shop maximum
  // of 6, the sixth life takes a full interval. At 4 of 5 the timer is left alone, unless the
  // interval has changed too.
  const bool opensSlot = effects.onMaximum && Vars().currentLives == maximum &&
                         maximum < lives.getMaxNumberOfShopLives();
  if (opensSlot || effects.onInterval) {
    lives.setLifeRegenerationTimer(lives.Get_REFILL_LIFE_SECONDS_SHOP());
  }
}

void ShopController::OnGlimosButtonClick(int category, int item) {
  ButtonTap();
  TriggerEvent(std::to_string(ShopItemCode::Of(category, item)));
}

void ShopController::BuyItem(int code) {
  const int category = ShopItemCode::Category(code);
  const int item = ShopItemCode::Item(code);
  // Stocks comes first because Owns indexes by the code's parts. Both come before the payment, so
  // a second confirmation of the same purchase takes nothing.
  if (!ShopCatalogue::Stocks(category, item) || Owns(category, item)) return;
  if (!PayGlimos(ShopCatalogue::GetGlimosPrice(category, item))) return;
  Vars().shopItemsStatus[category][item] = ShopItemStatus::Bought;
  if (item == StyleItemAbility::Jester) GenerateJesterItemInit();
  // The hat that is being worn may have gained or lost a life.
  LivesManager::instance->StartAfterDataLoad();
  UserController::ShowMessage(Localize("Msg.ItemPurchased"), ToastMode::StyleItem, code);
  UserController::SaveInQueue();
  PleaseKeeper();
  Redraw();
}

void ShopController::GenerateJesterItem() {
  ButtonTap();
  const int slot = currentActiveCategory_;
  // The jester item must be equipped, not just tried on. The slot is tested as well because dyes
  // have item numbers of their own, and one of them can equal Jester.
  if (!ShopCategory::HasAbility(slot) || Vars().EquippedItem(slot) != StyleItemAbility::Jester) {
    return Refuse("_01_MustEquipItem");
  }
  if (!PayGlimos(ShopCatalogue::kRerollPrice)) return;
  // Tells UpdateOnTheFly below that this is a re-roll. It is cleared afterwards, or the next
  // SaveData would count as one too.
  abilityRegenerated_ = true;
  ShopCatalogue::RollJesterAbility(Vars(), slot);
  UserController::ShowMessage(Localize("_01_NewAbility"), ToastMode::Info);
  UpdateOnTheFly(ShopCatalogue::LifeEffectsOfTryOn(Vars()));
  if (std::exchange(updateWhenBot_, false)) OptionsController::instance->EnabledWhenBotArrives();
  abilityRegenerated_ = false;
  LivesManager::instance->StartAfterDataLoad();
  UserController::SaveInQueue();
  mascot_->Restart("ShowOff");
  Redraw();
}

void ShopController::GenerateJesterItemInit() {
  const int slot = currentActiveCategory_;
  ShopCatalogue::RollJesterAbility(Vars(),
                                   ShopCategory::HasAbility(slot) ? slot : ShopCategory::Hat);
  UserController::SaveInQueue();
  Redraw();
}

// The table is indexed by category number, so its order has to follow ShopCategory, which starts
// with the beard, and not the order of the tabs, which starts with the hat.
void ShopController::Redraw() {
  using StatusRoutine = void (ShopController::*)(int item);
  // By ShopCategory.
  static constexpr std::array<StatusRoutine, ShopCategory::Count> kStatusRoutines{
      &ShopController::SetButtonStatusBeard,     &ShopController::SetButtonStatusHats,
      &ShopController::SetButtonStatusGlasses,   &ShopController::SetButtonStatusWeapons,
      &ShopController::SetButtonStatusHatColors, &ShopController::SetButtonStatusWeaponColors};
  for (ItemShelf* shelf : shelves_) shelf->Refresh();
  (this->*kStatusRoutines[currentActiveCategory_])(Vars().TryOnItem(currentActiveCategory_));
  buttonApply_->SetActive(isChangedData());
}

void ShopController::OnLockedButtonClick() { Refuse("Msg.UnlockItem"); }
void ShopController::OnShopLoadingClick() { Refuse("Msg.PurchasesLoad"); }
void ShopController::ButtonTap() { AudioController::ButtonTap(); }
void ShopController::TriggerEvent(std::string_view name) { EventManager::TriggerEvent(name); }

}  // namespace qv
