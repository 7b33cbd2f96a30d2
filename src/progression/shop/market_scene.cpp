/*
 * Lays out Bot's market and fills the pointers through which DeveloperController later writes its
 * texts and hides its cards. The constructor adds the room first, then one card for each offer,
 * and finally the blocking panel. What changes with the profile or the language is left to the
 * update methods, while fixed prices and quantities are written here straight from the tables in
 * market_offers.h. The price buttons all go through AddPrice and raise an event instead of buying.
 */
#include "progression/shop/market_scene.h"

#include <fmt/core.h>

#include "progression/shop/developer_controller.h"
#include "shell/audio_controller.h"
#include "tutorial/scene_tutorials.h"

namespace qv {
namespace {

using namespace MarketOffers;

Object& AddCard(Object& canvas, std::string_view name, ui::Box box) {
  return ui::Picture(canvas, name, "ui/kit/card", box, ui::kSheet).object();
}

// The button is named after its event.
PriceButton AddPrice(Object& card, const char* event, ui::Box box) {
  // Only the pointer is captured, so the event's name must outlive the button. The names in
  // market_offers.h are constants that last as long as the program.
  return PriceButton::Add(card, event, box, [event] { DeveloperController::TriggerEvent(event); });
}

// Gives back the text it was given, so it can be wrapped around the call that creates it.
Text& AlignedLeft(Text& text) {
  text.style.alignment = Anchor::Left;
  return text;
}

void AddGreeting(Object& canvas) {
  Object& bubble =
      ui::Picture(canvas, "Greeting", "ui/kit/bubble", {352, 346, 330, 200}, ui::kSheet).object();
  ui::Picture(bubble, "Tail", "ui/kit/bubbleTail", {-186, -10, 72, 64}, ui::kSheet)
      .object()
      .Rotated(-90);
  ui::Label(bubble, "Text", "Market.Greeting", {0, 2, 286, 156}, 36);
}

}  // namespace

// The offers are all built here in the constructor, so the pointers are set before Start writes
// through them.
DeveloperController::DeveloperController(Object& root) {
  Object& canvas = AddRoom(root, "MarketCanvas", "shop/stall.png");
  AddKeeper(canvas, "shop/bot", {-10, 345});
  ui::Picture(canvas, "Counter", "shop/counter.png", {0, -360, 1080, 1200});
  AddTitle(canvas, "World.BotsMarket");
  AddGreeting(canvas);
  AddExtractorOffer(canvas);
  AddBombOffers(canvas);
  AddLifeSlotOffer(canvas);
  AddRemoveAdsOffer(canvas);
  AddBlockingPanel(canvas);
}

void DeveloperController::AddExtractorOffer(Object& canvas) {
  Object& card = AddCard(canvas, "ExtractorCard", {0, -116, 1020, 340});
  ui::Icon(card, "Picture", "extractorOn", {-415, 90}, 130);
  AlignedLeft(ui::Label(card, "Name", "_03_Extractor", {10, 120, 680, 60}, 48));
  // Start has UpdateDisplayedUserValues choose the sprite and colour of this mark and the status
  // beside it.
  extractorStatus_ = &ui::Picture(card, "ExtractorStatus", "", {-308, 62, 46, 46});
  statusText_ = &AlignedLeft(ui::Value(card, "StatusText", {40, 62, 620, 50}, 36));
  ui::IconButton(card, "ExtractorInfo", "question", {428, 90}, [] {
    AudioController::ButtonTap();
    ShowExtractorMessage();
  });
  for (int i = 0; const ExtractorTerm& term : kExtractorTerms) {
    // The three terms stand at -328, 0 and 328. At 310 wide, they leave 18 between neighbours.
    const float x = static_cast<float>(i - 1) * 328;
    // The index moves on here, after x has been worked out, so the price below still lands under
    // its own term. The text itself is written later, since the word for days is translated.
    termTexts_[i++] = &ui::Value(card, "Term", {x, -14, 310, 52}, 40);
    AddPrice(card, term.event, {x, -98, 310, 104}).SetPrice(term.price);
  }
}

void DeveloperController::AddBombOffers(Object& canvas) {
  for (int i = 0; const BombPack& pack : kBombPacks) {
    // Subtracting 1.5 centres four cards: they stand at -387, -129, 129 and 387, with 12 between
    // cards 246 wide. A fifth pack would need other numbers here.
    const float x = (static_cast<float>(i) - 1.5f) * 258;
    Object& card = AddCard(canvas, fmt::format("{}Card", pack.event), {x, -514, 246, 424});
    ui::Label(card, "Name", pack.nameKey, {0, 156, 222, 80}, 34);
    ui::Picture(card, "Picture", "", {-34, 50, 150, 150}).sprite = ui::BombSprite(pack.bombType);
    ui::Value(card, "Quantity", {70, 34, 84, 70}, 54).text = fmt::format("+{}", pack.quantity);
    Object& stock =
        ui::Picture(card, "Stock", "ui/kit/fill", {0, -54, 214, 56}, ColorCode::PaperShade)
            .object();
    ui::Picture(stock, "Bag", "shop/marks/bag", {-54, 1, 48, 48});
    // Filled in the order of kBombPacks, which UpdateSpecialBombsValues relies on to match a stock
    // to its text.
    stockTexts_[i++] = &AlignedLeft(ui::Value(stock, "Text", {38, 0, 116, 50}, 34));
    AddPrice(card, pack.event, {0, -144, 222, 100}).SetPrice(kPackPrice);
  }
}

void DeveloperController::AddLifeSlotOffer(Object& canvas) {
  Object& card = AddCard(canvas, "ExtraLivesCard", {0, -826, 1020, 168});
  Object& heart =
      ui::Picture(card, "Picture", "board/bombs/life", {-415, 0, 156, 156}, ColorCode::Life)
          .object();
  extraLivesQuantity_ = &ui::Value(heart, "Quantity", {0, 4, 96, 50}, 38, ColorCode::White);
  AlignedLeft(ui::Label(card, "Name", "Market.LifeSlot", {-85, 40, 490, 56}, 44));
  AlignedLeft(ui::Label(card, "About", "Market.LifeSlot.About", {-85, -28, 490, 80}, 30));
  // No price is set yet, because it comes from OptionsController and may change with a purchase;
  // SetExtraLivesValues writes it at Start and after each sale.
  extraLivesPrice_ = AddPrice(card, kExtraLifeSlotEvent, {328, 0, 310, 104});
  // The card itself is kept, so hiding it takes the heart, the texts and the price away together.
  extraLivesButton_ = &card;
}

void DeveloperController::AddRemoveAdsOffer(Object& canvas) {
  Object& card = AddCard(canvas, "RemoveAdsCard", {-352, 272, 320, 304});
  ui::Icon(card, "Picture", "noAds", {0, 86}, 96);
  ui::Label(card, "Name", "Market.RemoveAds", {0, 4, 270, 72}, 32);
  // This price is not set through SetPrice: its text carries a PriceApplyer for kRemoveAds
  // instead.
  AddPrice(card, kRemoveAdsEvent, {0, -86, 270, 100})
      .text()
      .object()
      .Add<PriceApplyer>(PriceApplyer::kRemoveAds);
  removeAdsButton_ = &card;
}

void BuildMarketScene(Object& root) {
  // The controller is created while the arguments are worked out, so the whole market already
  // stands under the root when the tutorial is added to it.
  AddMarketTutorial(root, root.AddChild("DeveloperController").Add<DeveloperController>(root));
}

}  // namespace qv
