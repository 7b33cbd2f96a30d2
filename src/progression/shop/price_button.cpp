/*
 * Formats, charges and shows prices in Glimos. PayGlimos works directly on the balance in
 * GameVariables and then has the top bar redraw it, while PriceButton and PriceApplyer put prices
 * into a Text.
 */
#include "progression/shop/price_button.h"

#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/shop/market_offers.h"
#include "shell/top_bar/options_controller.h"

namespace qv {

std::string PriceText(int glimos) { return std::to_string(glimos) + " GLM"; }

bool PayGlimos(int price) {
  int& glimos = GameVariables::instance->glimos;
  // A balance equal to the price is enough: 150 less 150 leaves 0. A refusal leaves the balance as
  // it was.
  if (glimos < price) {
    UserController::ShowMessage(Localize("Msg.NotEnoughGlimos"), ToastMode::Error);
    return false;
  }
  glimos -= price;
  OptionsController::instance->UpdateGlimosValue();
  return true;
}

PriceButton PriceButton::Add(Object& parent, std::string_view name, ui::Box box,
                             ui::Action action) {
  constexpr float kGem = 54;
  constexpr float kMargin = 14;
  Object& key = ui::Key(parent, name, box, std::move(action), ui::kPrimary).object();
  PriceButton button;
  // On a key 300 wide, x is 14 + (54 - 300) / 2 = -109 from the middle, so the icon's left edge,
  // -136, lies 14 inside the key's, -150.
  button.icon_ = &ui::Picture(key, "Icon", "board/bombs/glimo",
                              {kMargin + (kGem - box.width) / 2, 6, kGem, kGem});
  button.text_ = &ui::Value(key, "Price", {kGem / 2 - 2, 6, box.width - kGem - 3 * kMargin, 70},
                            box.height * 0.4f);
  button.text_->style.wrap = false;
  return button;
}

// Any other priceId leaves the text as it was.
void PriceApplyer::Start() {
  text = object().Get<Text>();
  if (!text) return;
  if (priceId == kRemoveAds) text->text = PriceText(MarketOffers::kRemoveAdsPrice);
  if (priceId == kExtraLifeSlot) {
    text->text = PriceText(OptionsController::instance->GetExtraLifePrice());
  }
}

}  // namespace qv
