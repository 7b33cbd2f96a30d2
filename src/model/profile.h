// Everything the game knows about its player, and the little it remembers between scenes, as one
// plain value. GameVariables is the live one; the save game stores most of it.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "model/bomb_codes.h"
#include "model/const.h"
#include "model/date_time.h"
#include "model/interface_codes.h"
#include "model/message_flags.h"
#include "model/progress_codes.h"
#include "model/reward_codes.h"
#include "model/style_codes.h"
#include "platform/geometry.h"

namespace qv {

// The StyleItemAbility at work in each slot, with a jester standing for what it rolled.
struct Abilities {
  std::array<int, ShopCategory::SlotCount> ofSlot{};

  int operator[](int category) const { return ofSlot[category]; }
  int Count(int ability) const;
};

// The fields that going back to the defaults leaves alone.
struct KeptFields {
  std::string kinderSavedTime;
  // The real stocks, while specialBombsEnabled is false.
  int clocksBackup = 0, eggsBackup = 0, vitaminsBackup = 0, hintsBackup = 0, kinderBackup = 0;
  // What is being tried on in the shop.
  int glimoHatShop = 0, glimoBeardShop = 0, glimoGlassesShop = 0, glimoWeaponShop = 0;
  int glimoHatColorShop = 0, glimoWeaponColorShop = 0;
  int oldLevelStatus = LevelStatus::Locked;

  bool operator==(const KeptFields&) const = default;
};

struct Profile : KeptFields {
  template <int Rows, int Cols>
  using Table = std::array<std::array<int, Cols>, Rows>;

  static constexpr int kNoWorldBeforeShop = 99;
  static constexpr int kStartingLives = 7;
  static constexpr int kMaxExtraLifeSlots = 5;
  // The values of noAds. Removed hides the market's offer to remove the advertisement.
  static constexpr int kAdsShown = 0;
  static constexpr int kAdsRemoved = 1;

  // A new player's. It reads the clock.
  Profile();

  std::int64_t timestamp = -1;
  bool musicOn = true;
  bool effectsOn = true;
  bool leaderOn = true;
  int gridType = GridType::Cells;

  int selectedWorld = 0;
  int selectedLevel = 0;
  int selectedDifficulty = DifficultyCode::Easy;
  std::array<int, MessageFlag::Count> messagesStatus{};
  std::array<int, Const::WORLDS_COUNT_FOR_DATA_REF> worldStatus{};
  Table<Const::WORLDS_COUNT_FOR_DATA_REF, Const::MAX_LEVELS_PER_WORLD> levelStatus{};

  int clocks = 0;    // undo bombs
  int eggs = 0;      // win bombs
  int vitamins = 0;  // time bombs
  int hints = 0;     // hint bombs
  int glimos = 0;
  int retries = 0;
  int noAds = kAdsRemoved;
  DateTime bonusExpiryDate;  // of the extractor
  DateTime lastPromoCodeDate;

  Table<ShopCategory::Count, ShopCategory::StoredItemCount> shopItemsStatus{};
  int glimoHat = 0, glimoBeard = 0, glimoGlasses = 0, glimoWeapon = 0;
  int glimoHatColor = 0, glimoWeaponColor = 0;
  std::string jesterAbilities = "000000";

  std::string rewardSavedTime;
  int rewardCurrentDay = 0;
  bool rewardedAdCalendarWatched = false;

  int kinder = 0;  // surprise eggs
  int kinderType = SurpriseEggType::None;
  std::string kinderReward;

  int currentLives = kStartingLives;
  int extraLives = 0;
  std::string regenerationTimestamp = "0";
  std::string unlimitedTimestamp = "0";

  std::array<int, 2> dailyStoryIds{}, dailyStoryProgress{}, dailyStoryTarget{};
  std::string dailyStoryReward;
  bool dailyStoryClaimed = false;
  std::string dailyStorySavedTime;
  int dailyStoryLevelDifficulty = DifficultyCode::Easy;

  std::array<int, 4> monthlyStoryIds{}, monthlyStoryProgress{}, monthlyStoryTarget{};
  std::string monthlyStoryReward;
  bool monthlyStoryClaimed = false;
  std::string monthlyStorySavedTime;

  // Not in the save game.
  bool dataLoaded = false;
  std::array<Vec2, Const::MAX_LEVELS_PER_WORLD> levelButtonCoords{};
  bool specialBombsEnabled = true;
  bool worldCompleteAnimation = false;
  bool gameComplete = false;
  int worldBeforeShop = kNoWorldBeforeShop;
  std::vector<std::string> previousScenes;
  bool isDarkMode = false;
  int earnedGlimos = 0;
  bool calendarDontAutoOpen = false;
  bool kinderDontAutoOpen = false;
  bool saveGrid = false;
  int shopCategory = ShopCategory::None;
  int extraDropChance = 0;

  // By MessageFlag. One that does not exist is never set, nor cleared. Neither saves.
  bool IsMessageDisplayed(int flag) const;
  void SetMessageDisplayed(int flag);
  void ResetMessageDisplayed(int flag);

  bool IsSelected(int world, int level) const {
    return selectedWorld == world && selectedLevel == level;
  }
  int& SelectedLevelStatus() { return levelStatus[selectedWorld][selectedLevel]; }
  bool IsLevelWon(int world, int level) const;
  // The stars of every level together.
  int Score() const;

  SpecialStocks Stocks() const { return {clocks, eggs, vitamins, hints, kinder}; }
  // The stock of a bomb type that BombTypeCode::IsSpecial.
  int& StockOf(int bombType);

  // By ShopCategory.
  int& EquippedItem(int category);
  int EquippedItem(int category) const;
  int& TryOnItem(int category);
  int TryOnItem(int category) const;
  void SetShopPurchasableItemDefaultValues();

  // What the jester item of a slot rolled; StyleItemAbility::None before it has.
  int JesterAbility(int category) const;
  void SetJesterAbility(int category, int ability);
  Abilities EquippedAbilities() const;
  Abilities TryOnAbilities() const;

  bool IsExtractorActive() const { return bonusExpiryDate >= DateTime::Now(); }
  // The threshold of a drop roll. It grows with every roll that drops nothing.
  int GetDropChance() const;
  void IncreaseExtraDropChance();
  void ResetExtraDropChance() { extraDropChance = 0; }
  int getEggQualityBonus() const;
  // What the countdown of a timed level is multiplied by.
  float TimeBonusFactor() const;

  bool operator==(const Profile&) const = default;
};

// The expiry date of an extractor that has never run.
DateTime NoBonusDate();

// For the Glimos and the stocks: a reward may be of any size, and a balance stops at the largest
// int rather than wrap round.
inline void AddCapped(int& balance, int amount) {
  if (__builtin_add_overflow(balance, amount, &balance)) balance = amount > 0 ? INT_MAX : INT_MIN;
}

}  // namespace qv
