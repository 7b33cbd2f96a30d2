// What Bot sells. Each offer's button raises the tutorial event named here, and the confirmation
// that listens for it calls DeveloperController:
//
//   "BuyDetector30", "BuyDetector60", "BuyDetector90"   BuyDetector(30), (60), (90)
//   "BuyUndoBombs", "BuyTimeBombs", "BuyHintBombs"      the operation of that name, with 5
//   "BuyWinBombs"                                       BuyWinBombs(2)
//   "BuyExtraLifeSlot", "BuyDisableAds"                 the operation of that name
#pragma once

#include <array>

#include "model/bomb_codes.h"
#include "model/interface_codes.h"

namespace qv::MarketOffers {

struct ExtractorTerm {
  const char* event;
  int period;  // only names the offer
  int days;
  int price;
};
inline constexpr std::array<ExtractorTerm, 3> kExtractorTerms{
    {{"BuyDetector30", 30, 7, 35}, {"BuyDetector60", 60, 14, 65}, {"BuyDetector90", 90, 28, 120}}};

struct BombPack {
  const char* event;
  int bombType;
  int quantity;
  int toastMode;
  const char* nameKey;
};
inline constexpr std::array<BombPack, 4> kBombPacks{{
    {"BuyUndoBombs", BombTypeCode::Undo, 5, ToastMode::UndoBomb, "__Sys.UndoBomb"},
    {"BuyTimeBombs", BombTypeCode::Time, 5, ToastMode::TimeBomb, "__Sys.TimeBomb"},
    {"BuyHintBombs", BombTypeCode::Hint, 5, ToastMode::HintBomb, "__Sys.HintBomb"},
    {"BuyWinBombs", BombTypeCode::Win, 2, ToastMode::WinBomb, "__Sys.WinBomb"},
}};
inline constexpr int kPackPrice = 30;
inline constexpr int kLargestStock = 99;

// A slot's price is OptionsController::GetExtraLifePrice.
inline constexpr char kExtraLifeSlotEvent[] = "BuyExtraLifeSlot";

inline constexpr char kRemoveAdsEvent[] = "BuyDisableAds";
inline constexpr int kRemoveAdsPrice = 110;

}  // namespace qv::MarketOffers
