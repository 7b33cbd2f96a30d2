// Bot's market, where Glimos buy the extractor, packs of special bombs and room for more lives. The
// price buttons only ask for a confirmation: market_offers.h tells which operation each must reach.
#pragma once

#include <array>

#include "progression/shop/market_offers.h"
#include "progression/shop/price_button.h"
#include "progression/shop/storefront.h"

namespace qv {

class DeveloperController : public SingletonComponent<DeveloperController>, public Storefront {
 public:
  // Builds the scene under `root`.
  explicit DeveloperController(Object& root);

  // Extends the extractor by the term with that period.
  void BuyDetector(int period);
  void BuyUndoBombs(int quantity) { BuyBombs(BombTypeCode::Undo, quantity); }
  void BuyTimeBombs(int quantity) { BuyBombs(BombTypeCode::Time, quantity); }
  void BuyHintBombs(int quantity) { BuyBombs(BombTypeCode::Hint, quantity); }
  void BuyWinBombs(int quantity) { BuyBombs(BombTypeCode::Win, quantity); }
  // Any of those four, by BombTypeCode.
  void BuyBombs(int bombType, int quantity);
  // Says so, and is true, when the stock of that bomb cannot take that many more.
  static bool RefuseWhenFull(int bombType, int quantity);
  void BuyDisableAds();
  void BuyExtraLifeSlot();
  static void ShowExtractorMessage();
  // Taps, and raises a tutorial event.
  static void TriggerEvent(std::string_view name);

  // The extractor's status and the stocks.
  void UpdateDisplayedUserValues();
  void UpdateSpecialBombsValues();
  void SetExtraLivesValues();

 private:
  void OnEnable() override;
  void Start() override;

  void AddExtractorOffer(Object& canvas);
  void AddBombOffers(Object& canvas);
  void AddLifeSlotOffer(Object& canvas);
  void AddRemoveAdsOffer(Object& canvas);

  void CloseSale(int toastMode);

  Text* statusText_ = nullptr;
  Image* extractorStatus_ = nullptr;
  // In the order of their tables.
  std::array<Text*, MarketOffers::kExtractorTerms.size()> termTexts_{};
  std::array<Text*, MarketOffers::kBombPacks.size()> stockTexts_{};
  Object* extraLivesButton_ = nullptr;
  Text* extraLivesQuantity_ = nullptr;
  PriceButton extraLivesPrice_;
  Object* removeAdsButton_ = nullptr;
};

}  // namespace qv
