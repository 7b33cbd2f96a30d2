/*
 * Carries out the sales of the market and keeps its texts in step with the profile. A purchase of
 * the extractor, bombs or ad removal finds its offer, makes its checks, and takes the Glimos last
 * of all the steps that can refuse. Only then does it change the profile and end in CloseSale,
 * which saves and redraws. The slot for an extra life is sold by OptionsController instead, and
 * this class only reacts to the outcome.
 */
#include "progression/shop/developer_controller.h"

#include <fmt/core.h>

#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/style_bonus.h"
#include "model/user_controller.h"
#include "progression/calendar/calendar_controller.h"
#include "progression/lives_manager.h"
#include "progression/lives_rules.h"
#include "progression/quests/story_controller.h"
#include "shell/audio_controller.h"
#include "shell/top_bar/options_controller.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

using namespace MarketOffers;

constexpr float kSecondsToReadThreeBonuses = 4;

GameVariables& Vars() { return *GameVariables::instance; }

}  // namespace

void DeveloperController::OnEnable() {
  // The texts are put together from numbers and translated words, so they must be written again in
  // the new language.
  Listen(Localization::LanguageChanged, [this] { UpdateDisplayedUserValues(); });
  // The profile dialog sells slots too, and can take them away.
  Listen(LivesManager::UpdateValues, [this] { SetExtraLivesValues(); });
}

void DeveloperController::Start() {
  UpdateDisplayedUserValues();
  OptionsController::instance->UpdateGlimosValue();
  removeAdsButton_->SetActive(Vars().noAds != Profile::kAdsRemoved);
  SetExtraLivesValues();
}

void DeveloperController::BuyDetector(int period) {
  // The period is a key and not a length: 60 finds the term of 14 days for 65 Glimos. An unknown
  // period leaves before anything is paid.
  const auto term = std::ranges::find(kExtractorTerms, period, &ExtractorTerm::period);
  if (term == kExtractorTerms.end() || !PayGlimos(term->price)) return;
  CalendarController::instance->RewardExtractor(term->days);
  CloseSale(ToastMode::Extractor);
}

void DeveloperController::BuyBombs(int bombType, int quantity) {
  const auto pack = std::ranges::find(kBombPacks, bombType, &BombPack::bombType);
  if (pack == kBombPacks.end()) return;
  // The order matters: a full stock is refused before PayGlimos is called, so nobody pays for
  // bombs that cannot be kept. The price is that of a pack, whatever quantity is passed, so
  // callers must pass the pack's own.
  if (RefuseWhenFull(bombType, quantity) || !PayGlimos(kPackPrice)) return;
  Vars().StockOf(bombType) += quantity;
  // The quest counts bombs and not packs, so a pack of five moves it by five.
  StoryController::instance->UpdateQuest(QuestId::MonthlySpecialBombsCollect, quantity);
  CloseSale(pack->toastMode);
}

bool DeveloperController::RefuseWhenFull(int bombType, int quantity) {
  // With a pack of 5 the limit is 99 - 5 = 94: a stock of 94 is let through and ends at 99, while
  // 95 is refused.
  if (Vars().StockOf(bombType) <= kLargestStock - quantity) return false;
  UserController::ShowMessage(Localize("Msg.InventoryFull"), ToastMode::Error);
  return true;
}

void DeveloperController::BuyDisableAds() {
  // Ownership is tested before payment, so a second confirmation costs nothing.
  if (Vars().noAds == Profile::kAdsRemoved || !PayGlimos(kRemoveAdsPrice)) return;
  Vars().noAds = Profile::kAdsRemoved;
  removeAdsButton_->SetActive(false);
  CloseSale(ToastMode::NoAds);
}

void DeveloperController::BuyExtraLifeSlot() {
  // The call below gives no answer that is used here, so a sale is recognised by the count having
  // grown.
  const int slots = Vars().extraLives;
  OptionsController::instance->BuyExtraLifeSlot();
  if (Vars().extraLives > slots) PleaseKeeper();
  SetExtraLivesValues();
}

// Call this after the profile has been changed, because both the save and the redrawn texts are
// taken from it.
void DeveloperController::CloseSale(int toastMode) {
  UserController::SaveInQueue();
  UpdateDisplayedUserValues();
  UserController::ShowMessage(Localize("Msg.PurchaseSuccessfull"), toastMode);
  PleaseKeeper();
}

void DeveloperController::ShowExtractorMessage() {
  const OptionsController& bar = *OptionsController::instance;
  UserController::ShowMessage(fmt::format("{} / {} / {}", bar.GetExtractorMessage("_04_ExtraLives"),
                                          bar.GetExtractorMessage("_05_ExtractorDroprate"),
                                          bar.GetExtractorMessage("_05_ExtractorRegen")),
                              ToastMode::Extractor, kSecondsToReadThreeBonuses);
}

// A price button ends up here and buys nothing by itself; the purchase waits until a listener to
// the event calls one of the Buy methods.
void DeveloperController::TriggerEvent(std::string_view name) {
  AudioController::ButtonTap();
  EventManager::TriggerEvent(name);
}

void DeveloperController::UpdateDisplayedUserValues() {
  const bool active = Vars().IsExtractorActive();
  statusText_->text = Util::ExtractorStatusText();
  extractorStatus_->sprite = LoadSprite(active ? "shop/marks/on" : "shop/marks/off");
  ui::Recolor(*extractorStatus_, active ? ColorCode::Green : ColorCode::Red);
  // The loop runs over the same table that AddExtractorOffer used to fill termTexts_, so the
  // indexes agree.
  for (std::size_t i = 0; i < kExtractorTerms.size(); ++i) {
    termTexts_[i]->text = fmt::format("+{} {}", kExtractorTerms[i].days, Localize("__Sys.Days"));
  }
  OptionsController::instance->EnabledWhenBotArrives();
  UpdateSpecialBombsValues();
}

void DeveloperController::UpdateSpecialBombsValues() {
  for (std::size_t i = 0; i < kBombPacks.size(); ++i) {
    stockTexts_[i]->text = fmt::format("x {}", Vars().StockOf(kBombPacks[i].bombType));
  }
}

void DeveloperController::SetExtraLivesValues() {
  // This switches the whole card and not just its price, so the offer disappears when no further
  // slot can be had.
  extraLivesButton_->SetActive(LivesManager::instance->canGetExtraLifeSlot());
  extraLivesQuantity_->text =
      fmt::format("{}/{}", Vars().extraLives, LivesRules::kMaxExtraLifeSlots);
  extraLivesPrice_.SetPrice(OptionsController::instance->GetExtraLifePrice());
}

}  // namespace qv
