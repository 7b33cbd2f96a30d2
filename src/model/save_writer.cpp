// Writes the save game. The order of the keys and the form of each value are fixed.
#include "model/json_util.h"
#include "model/profile.h"
#include "platform/document.h"

namespace qv::JsonUtil {
namespace {

using Document::Json;

// Each number becomes a JSON string, so {3, 0} is written as ["3","0"]; an empty list gives an
// empty array, not a missing key.
Json Texts(const auto& numbers) {
  Json array = Json::array();
  for (const int number : numbers) array.push_back(std::to_string(number));
  return array;
}

// A table becomes an object keyed by row index as text, not an array of arrays: {{1, 2}, {3}}
// gives "0": ["1","2"] and "1": ["3"].
Json Rows(const auto& table) {
  Json rows = Json::object();
  for (std::size_t row = 0; row < table.size(); ++row)
    rows[std::to_string(row)] = Texts(table[row]);
  return rows;
}

// While a lesson hides the special bombs, the ones that count are those set aside.
SpecialStocks RealStocks(const Profile& p) {
  if (p.specialBombsEnabled) return p.Stocks();
  // These values are matched by position, so their order must follow that of the members of
  // SpecialStocks.
  return {p.clocksBackup, p.eggsBackup, p.vitaminsBackup, p.hintsBackup, p.kinderBackup};
}

}  // namespace

// Fills one Json object key by key and turns it into text at the end. The profile is only read:
// the timestamp must already be set, as UserController::SaveInQueue does before it asks for the
// text.
SaveGameJson WriteProfile(const Profile& p) {
  const SpecialStocks stocks = RealStocks(p);
  Json save = Json::object();
  save["timestamp"] = std::to_string(p.timestamp);
  save["musicOn"] = p.musicOn;
  save["effectsOn"] = p.effectsOn;
  save["lb"] = p.leaderOn;
  save["glimos"] = p.glimos;
  // One expiry date goes out in two forms, as text here and as a timer value under "bedn"; both
  // have to come from the same field.
  save["bed"] = p.bonusExpiryDate.ToInvariantText();
  save["bedn"] = p.bonusExpiryDate.ToTimerTime();
  save["pcd"] = p.lastPromoCodeDate.ToTimerTime();
  save["selectedWorld"] = p.selectedWorld;
  save["selectedLevel"] = p.selectedLevel;
  save["selectedDiff"] = p.selectedDifficulty;
  save["ret"] = p.retries;
  save["na"] = p.noAds;
  save["sbks"] = p.kinderSavedTime;
  save["rst"] = p.rewardSavedTime;
  save["rcd"] = p.rewardCurrentDay;
  save["bb"] = p.glimoBeard;
  save["bg"] = p.glimoGlasses;
  save["bh"] = p.glimoHat;
  save["bw"] = p.glimoWeapon;
  save["bhc"] = p.glimoHatColor;
  save["bwc"] = p.glimoWeaponColor;
  save["lmcl"] = p.currentLives;
  save["lmes"] = p.extraLives;
  save["lmrt"] = p.regenerationTimestamp;
  save["lmut"] = p.unlimitedTimestamp;
  // The five stocks come from RealStocks and not from the profile directly, or a save made during
  // a lesson would store the lesson's amounts. The fifth, the surprise egg, has its own key "sbk".
  save["specialBomb01"] = stocks.win;
  save["specialBomb02"] = stocks.undo;
  save["specialBomb03"] = stocks.time;
  save["specialBomb04"] = stocks.hint;
  save["sbk"] = stocks.surpriseEgg;
  save["sbkt"] = p.kinderType;
  save["sbkr"] = p.kinderReward;
  save["jes"] = p.jesterAbilities;
  save["grd"] = p.gridType;
  save["radw"] = p.rewardedAdCalendarWatched;
  // The lists below go through Texts or Rows, so their numbers are strings, while single values
  // such as "drw" are assigned as they are.
  save["displayStatus"] = Texts(p.messagesStatus);
  save["worldStatus"] = Texts(p.worldStatus);
  save["levelStatus"] = Rows(p.levelStatus);
  save["shopItemsStatus"] = Rows(p.shopItemsStatus);
  save["dsi"] = Texts(p.dailyStoryIds);
  save["dsp"] = Texts(p.dailyStoryProgress);
  save["dst"] = Texts(p.dailyStoryTarget);
  save["drw"] = p.dailyStoryReward;
  save["dtm"] = p.dailyStorySavedTime;
  save["dcl"] = p.dailyStoryClaimed;
  save["dld"] = p.dailyStoryLevelDifficulty;
  save["msi"] = Texts(p.monthlyStoryIds);
  save["msp"] = Texts(p.monthlyStoryProgress);
  save["mst"] = Texts(p.monthlyStoryTarget);
  save["mrw"] = p.monthlyStoryReward;
  save["mtm"] = p.monthlyStorySavedTime;
  save["mcl"] = p.monthlyStoryClaimed;
  return Document::Write(save);
}

}  // namespace qv::JsonUtil
