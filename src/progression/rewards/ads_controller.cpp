/*
 * Sells the single items of kRewardOffers for Glimos. RewardUserReward finds the offer, refuses a
 * bomb that has no room, grants the item through the offer's member pointer, takes the price,
 * queues a save and tells the player.
 */
#include "progression/rewards/ads_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/rewards/reward_offers.h"
#include "progression/rewards/unified_ad_controller.h"
#include "progression/shop/developer_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr float kSecondsToReadADate = 2.5f;

// Null when no offer has this caller. Otherwise it points into the constant table, and so stays
// valid.
const RewardOffer* FindOffer(int caller) {
  const auto offer = std::ranges::find(kRewardOffers, caller, &RewardOffer::caller);
  return offer == kRewardOffers.end() ? nullptr : &*offer;
}

}  // namespace

int AdsController::PriceOf(int rewardedAdCaller) {
  const RewardOffer* offer = FindOffer(rewardedAdCaller);
  return offer ? offer->price : 0;
}

void AdsController::RewardUserReward(int rewardedAdCaller) {
  const RewardOffer* offer = FindOffer(rewardedAdCaller);
  if (!offer) return;
  GameVariables& vars = *GameVariables::instance;
  // A bomb that its stock cannot take would be paid for and lost, so it is refused as the market
  // refuses it.
  if (offer->bombType != 0 && DeveloperController::RefuseWhenFull(offer->bombType, 1)) return;
  // The grant also returns the name used in the message. The save is queued after both the grant
  // and the payment, so that it covers the two together.
  const std::string name = (CalendarController::instance->*offer->grant)(1, StoryMode::None);
  vars.glimos -= offer->price;
  UserController::SaveInQueue();
  OptionsController::instance->UpdateGlimosValue();

  const std::string received = Localize("__Sys.YouReceived") + " " + name;
  if (offer->caller != RewardedAdCaller::Extractor) {
    return UserController::ShowMessage(received + " (x1)", offer->toastMode);
  }
  // The extractor runs for days, so more of the screen has to follow, and its message ends with
  // the expiry date, read after the grant.
  UnifiedAdController::instance->SetExtractorImage();
  OptionsController::instance->EnabledWhenBotArrives();
  PanelsController::instance->UpdateExtractorPanelValues();
  UserController::ShowMessage(fmt::format("{} (x1 {})  -> {}", received, Localize("__Sys.Days"),
                                          vars.bonusExpiryDate.ToDisplayText()),
                              offer->toastMode, kSecondsToReadADate);
}

}  // namespace qv
