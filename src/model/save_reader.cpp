// Reads the save game. Keys that older saves lack take a default, and whatever is later used as an
// index is brought into range.
#include <algorithm>
#include <span>

#include "model/json_util.h"
#include "model/parsing.h"
#include "model/profile.h"
#include "platform/document.h"
#include "platform/log.h"

namespace qv::JsonUtil {
namespace {

using Document::Json;

constexpr std::size_t kJesterDigits = 6;
// Worlds count from 0, so the eighth has index 7.
constexpr int kWorld8 = 7;

std::string TextOf(const Json& json) {
  std::string text;
  Document::Read(json, text);
  return text;
}

// A stamp that is missing or not a whole number counts as 0. ReadAll and GetJsonTimestamp both use
// this, so they agree on the age of the same save.
std::int64_t TimestampOf(const Json& save) {
  const Json* stamp = Document::Find(save, "timestamp");
  return stamp ? ParseInteger<std::int64_t>(TextOf(*stamp)).value_or(0) : 0;
}

// Zero past the end of the array.
void ReadNumbers(const Json& json, std::span<int> numbers) {
  const Json& texts = Document::AsArray(json);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Each entry is taken as text and must be a whole number that fits an int; "1.5" leaves number
    // empty. Entries beyond the end of the span are ignored.
    const auto number = i < texts.size() ? ParseInteger<int>(TextOf(texts[i])) : 0;
    // Has to come before the dereference below, which needs a number to be there.
    Document::Expect(number.has_value(), "an array should hold whole numbers");
    numbers[i] = *number;
  }
}

// Fills one Profile from one parsed save. It keeps only references, so both must outlive it.
// Fields whose key may be absent either take a fallback through Optional or, through Numbers, keep
// what the profile already held.
class Reader {
 public:
  Reader(const Json& save, Profile& profile) : save_(save), p_(profile) {}

  void ReadAll() {
    p_.timestamp = TimestampOf(save_);
    ReadSelection();
    ReadStocks();
    ReadDates();
    ReadSmallValues();
    ReadOutfit();
    Required("musicOn", p_.musicOn);
    Required("effectsOn", p_.effectsOn);
    Required("lb", p_.leaderOn);
    ReadProgress();
    ReadShop();
    ReadLives();
    ReadStories();
    // Set last, once every group has been read without a fault.
    p_.dataLoaded = true;
  }

 private:
  const Json* Find(const char* key) const { return Document::Find(save_, key); }

  void Required(const char* key, auto& field) const {
    Document::Read(Document::Require(save_, key), field);
  }

  // The type_identity_t keeps the fallback out of type deduction, so T comes from the field alone
  // and "" can stand in for a std::string.
  template <class T>
  void Optional(const char* key, T& field, std::type_identity_t<T> fallback,
                const char* logLine = nullptr) const {
    // The fallback covers only an absent key. A value that is present goes to Document::Read, and
    // the fallback and log line are skipped.
    if (const Json* value = Find(key)) return Document::Read(*value, field);
    field = fallback;
    if (logLine) Log(LogLevel::Info, logLine);
  }

  // An absent key leaves the field as it was, while an array that is present but short sets the
  // rest to 0.
  void Numbers(const char* key, std::span<int> field) const {
    if (const Json* value = Find(key)) ReadNumbers(*value, field);
  }

  void ReadSelection() {
    Required("selectedWorld", p_.selectedWorld);
    Required("selectedLevel", p_.selectedLevel);
    // The world must be clamped before the level, because it picks the entry of LEVELS_COUNT that
    // bounds the level. A selectedLevel of -1 becomes 0.
    p_.selectedWorld = std::clamp(p_.selectedWorld, 0, Const::WORLDS_COUNT_FOR_DATA_REF - 1);
    p_.selectedLevel = std::clamp(p_.selectedLevel, 0, Const::LEVELS_COUNT[p_.selectedWorld] - 1);
  }

  void ReadStocks() {
    // The numbers in these keys follow their own order: 01 is win bombs, 02 undo, 03 time and 04
    // hint. Swapping two would exchange the player's stocks.
    Required("specialBomb01", p_.eggs);
    Required("specialBomb02", p_.clocks);
    Required("specialBomb03", p_.vitamins);
    Optional("specialBomb04", p_.hints, 0, "Hints initialized.");
    Optional("sbk", p_.kinder, 0, "Kinder initialized.");
    Optional("sbkt", p_.kinderType, SurpriseEggType::None);
    Optional("sbkr", p_.kinderReward, "");
    Optional("glimos", p_.glimos, 0, "Shards initialized.");
    // A negative stock counts as empty: -3 becomes 0. The upper end is left alone.
    for (int* stock : {&p_.eggs, &p_.clocks, &p_.vitamins, &p_.hints, &p_.kinder, &p_.glimos}) {
      *stock = std::max(*stock, 0);
    }
  }

  // Tries "bedn" first, then the text form in "bed". A "bedn" that cannot be read falls through to
  // "bed" instead of failing the load, and when neither works the extractor counts as never run.
  DateTime ExpiryDate() const {
    if (const Json* binary = Find("bedn")) {
      if (const auto date = DateTime::FromTimerTime(TextOf(*binary))) return *date;
    }
    const Json* text = Find("bed");
    if (!text) {
      LogInfo("Subscription initialized.");
      return NoBonusDate();
    }
    LogWarning("Expiry Date String: {}", TextOf(*text));
    if (const auto date = DateTime::FromInvariantText(TextOf(*text))) return *date;
    LogWarning("Expiry Date Invariant Culture Fail. Set Default.");
    return NoBonusDate();
  }

  void ReadDates() {
    p_.bonusExpiryDate = ExpiryDate();
    const Json* promo = Find("pcd");
    const auto date = promo ? DateTime::FromTimerTime(TextOf(*promo)) : std::nullopt;
    // A date that is absent and one that cannot be read both end as the current time; only the log
    // line tells them apart, by the added " int".
    if (!date) LogInfo("lastPromoCodeDate initialized{}.", promo ? " int" : "");
    p_.lastPromoCodeDate = date.value_or(DateTime::Now());
  }

  void ReadSmallValues() {
    // A save without this key gets Normal, although a new profile starts on Easy.
    Optional("selectedDiff", p_.selectedDifficulty, DifficultyCode::Normal,
             "Difficulty initialized.");
    Optional("ret", p_.retries, 0, "retries initialized.");
    Optional("na", p_.noAds, Profile::kAdsRemoved, "noAds initialized.");
    Optional("rst", p_.rewardSavedTime, "", "saved|Time initialized.");
    Optional("sbks", p_.kinderSavedTime, "", "kinder initialized.");
    Optional("rcd", p_.rewardCurrentDay, 0, "cuurent day initialized.");
    Optional("jes", p_.jesterAbilities, "000000", "jester items initialized.");
    Optional("grd", p_.gridType, 0, "grid initialized.");
    Optional("radw", p_.rewardedAdCalendarWatched, false, "adwatched initialized.");
    // Catches a stored number that is not a difficulty, which Optional lets through: 15 becomes
    // Normal.
    MendDifficulty(p_.selectedDifficulty, DifficultyCode::Normal);
    p_.rewardCurrentDay = std::max(p_.rewardCurrentDay, 0);
    // Cuts or pads the text to one character for each digit of the default "000000".
    p_.jesterAbilities.resize(kJesterDigits, '0');
    // Turns every character that is not a digit below Jester into '0', so a slot can hold neither
    // a stray letter nor the jester itself.
    std::ranges::replace_if(
        p_.jesterAbilities,
        [](char digit) { return digit < '0' || digit >= '0' + StyleItemAbility::Jester; }, '0');
  }

  void ReadOutfit() {
    // In the order of ShopCategory, which EquippedItem also follows: beard, hat, glasses, weapon,
    // hat colour, weapon colour. Moving a key would load an item into the wrong category.
    constexpr const char* kKeys[ShopCategory::Count] = {"bb", "bh", "bg", "bw", "bhc", "bwc"};
    for (int category = 0; category < ShopCategory::Count; ++category) {
      int& item = p_.EquippedItem(category);
      Required(kKeys[category], item);
      // Falls back to item 0, the one a new profile owns in each category.
      if (item < 0 || item >= ShopCategory::ItemCount) item = 0;
    }
  }

  void ReadProgress() {
    Numbers("displayStatus", p_.messagesStatus);
    Numbers("worldStatus", p_.worldStatus);
    // Without the table the levels stay as they were. With it, a world that has no row is locked
    // entirely.
    if (const Json* table = Find("levelStatus")) {
      for (int world = 0; world < Const::WORLDS_COUNT_FOR_DATA_REF; ++world) {
        auto& levels = p_.levelStatus[world];
        if (const Json* row = Document::Find(*table, std::to_string(world))) {
          // Rows are as wide as the largest world, so only the levels this world has are read.
          // Levels missing from a short row become 0, which is Locked.
          ReadNumbers(*row, std::span(levels).first(Const::LEVELS_COUNT[world]));
        } else {
          levels.fill(LevelStatus::Locked);
        }
      }
    }
    // Needs both arrays read above. The Locked test makes the opening happen once: on later loads
    // a world that is open or complete, and the result of its first level, are left alone.
    if (p_.IsMessageDisplayed(MessageFlag::World8Pending) &&
        p_.worldStatus[kWorld8] == WorldStatus::Locked) {
      p_.worldStatus[kWorld8] = WorldStatus::Open;
      p_.levelStatus[kWorld8][0] = LevelStatus::Open;
    }
  }

  void ReadShop() {
    const Json* table = Find("shopItemsStatus");
    if (!table) return;
    for (int category = 0; category < ShopCategory::Count; ++category) {
      const Json* row = Document::Find(*table, std::to_string(category));
      if (!row) continue;
      // A short row must not take the items beyond it off sale.
      const std::span<int> items = p_.shopItemsStatus[category];
      // The smaller size also guards the other side: a row longer than the table is cut to fit.
      // Numbers would have zeroed the items that a short row lacks.
      ReadNumbers(*row, items.first(std::min(items.size(), row->size())));
    }
  }

  void ReadLives() {
    Optional("lmcl", p_.currentLives, Profile::kStartingLives, "CurentLives initialized.");
    Optional("lmes", p_.extraLives, 0, "Extra Lives initialized.");
    p_.currentLives = std::max(p_.currentLives, 0);
    // Extra lives are held to the number of slots, so 9 becomes 5, while currentLives above has
    // only a lower bound.
    p_.extraLives = std::clamp(p_.extraLives, 0, Profile::kMaxExtraLifeSlots);
    Optional("lmrt", p_.regenerationTimestamp, "0", "Regen Timestamp initialized");
    MendDecimalComma(p_.regenerationTimestamp, "regenerationTimestamp");
    Optional("lmut", p_.unlimitedTimestamp, "0", "Unlimited Timestamp initialized");
    MendDecimalComma(p_.unlimitedTimestamp, "unlimitedTimestamp");
  }

  // A level is played and paid for only on the difficulties there are.
  static void MendDifficulty(int& difficulty, int fallback) {
    if (!DifficultyCode::Exists(difficulty)) difficulty = fallback;
  }

  // Rewrites a number stored with a decimal comma, so "12,5" becomes "12.5". Text without a comma
  // is left as it is and nothing is logged.
  static void MendDecimalComma(std::string& number, const char* name) {
    if (number.find(',') == std::string::npos) return;
    std::ranges::replace(number, ',', '.');
    LogWarning("Replaced , with . in {}", name);
  }

  void ReadStories() {
    Numbers("dsi", p_.dailyStoryIds);
    Numbers("dsp", p_.dailyStoryProgress);
    Numbers("dst", p_.dailyStoryTarget);
    Optional("drw", p_.dailyStoryReward, "", "daily story reward initialized");
    Optional("dtm", p_.dailyStorySavedTime, "", "daily story time initialized.");
    Optional("dcl", p_.dailyStoryClaimed, false, "daily claimed initialized.");
    Optional("dld", p_.dailyStoryLevelDifficulty, DifficultyCode::Easy, "daily level initialized.");
    // Falls back to Easy here, where the player's own selected difficulty falls back to Normal.
    MendDifficulty(p_.dailyStoryLevelDifficulty, DifficultyCode::Easy);
    Numbers("msi", p_.monthlyStoryIds);
    Numbers("msp", p_.monthlyStoryProgress);
    Numbers("mst", p_.monthlyStoryTarget);
    Optional("mrw", p_.monthlyStoryReward, "", "monthly story reward initialized");
    Optional("mtm", p_.monthlyStorySavedTime, "", "monthly story time initialized.");
    Optional("mcl", p_.monthlyStoryClaimed, false, "monthly claimed initialized.");
  }

  const Json& save_;
  Profile& p_;
};

}  // namespace

bool ReadProfile(std::string_view text, Profile& profile) {
  // The brace must be the very first character, so empty text or text with leading blanks is
  // turned down before any parsing, and without a log line.
  if (!text.starts_with('{')) return false;
  try {
    // Works on a copy, so a fault halfway through leaves the caller's profile untouched. The copy
    // also supplies the values that absent arrays keep.
    Profile loaded = profile;
    // The parsed document is a temporary that lasts to the end of this statement, which is as long
    // as the Reader refers to it.
    Reader(Document::Parse(text), loaded).ReadAll();
    profile = std::move(loaded);
    return true;
  } catch (const Document::BadDocument& fault) {
    LogError("The save game cannot be read: {}.", fault.what());
    return false;
  }
}

// Gets the stamp without building a Profile. Text that cannot be read gives 0, the same as a save
// without a stamp, so callers cannot tell the two apart.
std::int64_t GetJsonTimestamp(std::string_view text) {
  if (!text.starts_with('{')) return 0;
  try {
    return TimestampOf(Document::Parse(text));
  } catch (const Document::BadDocument&) {
    return 0;
  }
}

}  // namespace qv::JsonUtil
