/*
 * Shows the lives of the profile and, beside them, one of three things: the refill offer, the
 * offer of another slot, or a line saying that nothing is for sale. The constructor builds all
 * three in the same place, and Refresh picks one from the current state. Nothing here listens for
 * changes, so the owner has to call Refresh whenever lives, slots or prices may have changed.
 */
#include "shell/dialogs/lives_card.h"

#include <fmt/core.h>

#include "engine/localization.h"
#include "model/game_variables.h"
#include "progression/lives_manager.h"
#include "progression/lives_rules.h"
#include "shell/dialogs/dialog_outcomes.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr float kOfferX = 160;
// The caption reaches from 24 to 100 and the button from -94 to 14, which leaves a gap of 10
// between them.
constexpr ui::Box kCaptionBox{0, 62, 470, 76};
constexpr ui::Box kButtonBox{0, -40, 450, 108};

// Returns the price on the button.
Text* AddOffer(Object& group, std::string_view name, std::string_view key, ui::Action buy) {
  return &DialogParts::AddPrice(ui::TextButton(group, name, key, kButtonBox, buy, ui::kPrimary));
}

}  // namespace

// The highlight is added first, ahead of the heart and the numbers that share its area. The
// captions and prices are plain pointers, set in the body once the groups that hold them exist.
LivesCard::LivesCard(Object& card)
    : noLivesHighlight_(ui::Highlight(card, "Highlight", {-240, 0, 326, 210})),
      pulse_(DialogParts::AddPulse(
          ui::Picture(card, "Heart", "board/bombs/life", {-315, 8, 160, 160}, ColorCode::Life)
              .object(),
          DialogParts::PulseTrigger::OnLives, DialogParts::PulseTrigger::OffLives)),
      currentLivesText_(ui::Value(card, "CurrentLives", {-205, 4, 96, 110}, 84)),
      currentLivesMaxText_(
          DialogParts::LeftAligned(ui::Value(card, "MaxLives", {-115, -8, 86, 70}, 48))),
      refillEnergy_(card.AddChild("RefillEnergy").At(kOfferX, 0)),
      buyExtraEnergy_(card.AddChild("BuyExtraEnergy").At(kOfferX, 0)),
      maxEnergyReached_(ui::Value(card, "ExtraEnergyPurchased", {kOfferX, 0, 450, 180}, 44)) {
  currentLivesText_.style.alignment = Anchor::Right;
  currentTimeToLife_ = &ui::Value(refillEnergy_, "TimeToLife", kCaptionBox, 36);
  buyMaxEnergy_ = &ui::Value(buyExtraEnergy_, "BuyMaxEnergy", kCaptionBox, 36);
  // The two offers take turns in one place, so a double tap must not buy one of each.
  const DialogParts::Till till;
  refillButtonText_ = AddOffer(refillEnergy_, "RefillButton", "Dialog.Refill",
                               till.Guard(DialogOutcomes::RefillAllLives));
  priceExtraEnergy_ = AddOffer(buyExtraEnergy_, "BuySlotButton", "Dialog.Buy",
                               till.Guard(DialogOutcomes::BuyExtraLifeSlot));
}

// Writes only the texts of the group that is shown. The other groups keep their old ones until a
// later call picks them.
void LivesCard::Refresh() {
  const Profile& profile = *GameVariables::instance;
  LivesManager& lives = *LivesManager::instance;
  // Lives also count as unlimited until the BotArrived message has been displayed, so before that
  // the card offers nothing to buy.
  const bool unlimited =
      lives.getUnlimitedSecondsLeft() > 0 || !profile.IsMessageDisplayed(MessageFlag::BotArrived);
  // This is the refill price as well as the sign that something is missing. At 30 the refill
  // button shows 30; at 0 there is nothing to refill and the slot offer gets its turn.
  const int missing = unlimited ? 0 : DialogOutcomes::RefillPrice();
  const bool sellsSlot = !unlimited && missing == 0 && lives.canGetExtraLifeSlot();
  // With 2 extra slots out of a possible 5 this gives " (2/5)". The leading space lets it follow a
  // localized text directly.
  const std::string slots =
      fmt::format(" ({}/{})", profile.extraLives, LivesRules::kMaxExtraLifeSlots);

  currentLivesText_.text = unlimited ? "∞" : lives.getCurrentLivesMsg();
  // Unlimited lives are never shown as spent, even when the stored count is 0.
  const bool spent = !unlimited && profile.currentLives == 0;
  ui::Recolor(currentLivesText_, spent ? ColorCode::Red : ColorCode::Text);
  noLivesHighlight_.SetActive(spent);
  currentLivesMaxText_.object().SetActive(!unlimited);
  currentLivesMaxText_.text = fmt::format("/{}", lives.getMaxNumberOfLives());

  // The three conditions exclude one another: a slot is offered only at a refill price of 0, and
  // the closing line appears only when neither offer does.
  refillEnergy_.SetActive(missing > 0);
  buyExtraEnergy_.SetActive(sellsSlot);
  maxEnergyReached_.object().SetActive(missing == 0 && !sellsSlot);
  if (missing > 0) {
    currentTimeToLife_->text = Replace(Localize("Dialog.NextLife"), "{0}", lives.getTimeLeftMsg());
    refillButtonText_->text = std::to_string(missing);
  } else if (sellsSlot) {
    buyMaxEnergy_->text = Localize("_01_BuyMaxEnergy") + slots;
    priceExtraEnergy_->text = std::to_string(OptionsController::instance->GetExtraLifePrice());
  } else {
    // The slot count is added only to the text for the highest level, not to the one for unlimited
    // lives.
    maxEnergyReached_.text =
        unlimited ? Localize("_01_UnlimitedEnergy") : Localize("_01_MaxEnergyLevel") + slots;
  }
}

}  // namespace qv
