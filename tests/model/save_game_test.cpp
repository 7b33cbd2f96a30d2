/*
 * Reads a sample save game into a Profile, writes it back and compares. The tests start from the
 * fixture's one-line document, often with some keys patched, and look at what reading makes of it:
 * a value out of range is repaired, while a document of the wrong shape is refused whole. The
 * clock stands still, so a date that falls back to the present can be compared exactly. The last
 * test feeds in random mutations and asks that whatever is accepted survives another round trip.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "model/json_util.h"
#include "model/mutation.h"
#include "model/profile.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class SaveGame : public testing::Test {
 protected:
  SaveGame() {
    clock.SetTimeZone("UTC0");
    clock.Set(1'774'699'200'000'000);
    // getline drops the line's end, so the document can be compared byte for byte with what
    // WriteProfile returns. If the file cannot be opened the string stays empty, and parsing it in
    // Patched throws.
    std::getline(std::ifstream(QV_SOURCE_DIR "/tests/model/save_game.json"), document);
  }

  // The sample with some keys replaced; null removes one.
  std::string Patched(const char* patch) const {
    auto json = nlohmann::json::parse(document);
    // A merge patch goes down into nested objects but replaces an array whole, so patching world 3
    // inside levelStatus leaves the other worlds as they were.
    json.merge_patch(nlohmann::json::parse(patch));
    return json.dump();
  }

  Profile Loaded(const char* patch = "{}") const {
    Profile profile;
    EXPECT_TRUE(JsonUtil::ReadProfile(Patched(patch), profile)) << patch;
    return profile;
  }

  Clock clock;
  std::string document;
  std::vector<std::string> lines;
  LogCapture log{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(SaveGame, ReadsAndWritesBackIdentically) {
  const Profile p = Loaded();
  EXPECT_EQ(JsonUtil::WriteProfile(p), document);
  EXPECT_THAT(lines, ElementsAre());
  EXPECT_THAT((std::array{p.eggs, p.clocks, p.vitamins, p.hints}), ElementsAre(11, 12, 13, 14));
  EXPECT_THAT((std::array{p.glimoBeard, p.glimoGlasses, p.glimoHat, p.glimoWeapon}),
              ElementsAre(1, 2, 9, 4));
  EXPECT_EQ(p.Score(), 21 * 3 + 2 + 1);
  EXPECT_EQ(JsonUtil::GetJsonTimestamp(document), 2'599'776'000'000'000);
  EXPECT_EQ(JsonUtil::GetJsonTimestamp("{broken"), 0);
}

TEST_F(SaveGame, AFreshProfileComesBackTheSame) {
  Profile fresh;
  // This profile starts out full of the sample's values, so a field that reading forgot to
  // overwrite shows up in the comparison.
  Profile read = Loaded();
  ASSERT_TRUE(JsonUtil::ReadProfile(JsonUtil::WriteProfile(fresh), read));
  fresh.dataLoaded = true;
  EXPECT_EQ(read, fresh);
}

TEST_F(SaveGame, HiddenSpecialBombsAreSavedFromTheirBackups) {
  Profile p = Loaded();
  // While special bombs are disabled their counts live in the backups and the usual fields are 0.
  // Writing has to pick the backups, or the saved counts would be lost.
  p.specialBombsEnabled = false;
  p.eggsBackup = std::exchange(p.eggs, 0);
  p.clocksBackup = std::exchange(p.clocks, 0);
  p.vitaminsBackup = std::exchange(p.vitamins, 0);
  p.hintsBackup = std::exchange(p.hints, 0);
  p.kinderBackup = std::exchange(p.kinder, 0);
  EXPECT_EQ(JsonUtil::WriteProfile(p), document);
}

TEST_F(SaveGame, NumbersAreDefaultedAndRepaired) {
  // A removed key takes its default. Worlds 14 and -1 go to the nearest bound, 10 and 0, and 12.9
  // loses its fraction, but a bhc of 10 becomes 0, not 9.
  const struct {
    const char* patch;
    int Profile::*field;
    int expected;
  } cases[] = {
      {R"({"selectedDiff":null})", &Profile::selectedDifficulty, 20},
      {R"({"na":null})", &Profile::noAds, 1},
      {R"({"lmcl":null})", &Profile::currentLives, 7},
      {R"({"selectedWorld":14})", &Profile::selectedWorld, 10},
      {R"({"selectedWorld":-1})", &Profile::selectedWorld, 0},
      {R"({"selectedWorld":0,"selectedLevel":27})", &Profile::selectedLevel, 20},
      {R"({"specialBomb02":-3})", &Profile::clocks, 0},
      {R"({"glimos":12.9})", &Profile::glimos, 12},
      {R"({"bhc":10})", &Profile::glimoHatColor, 0},
      {R"({"selectedDiff":2147483647})", &Profile::selectedDifficulty, 20},
      {R"({"dld":15})", &Profile::dailyStoryLevelDifficulty, 10},
  };
  for (const auto& c : cases) EXPECT_EQ(Loaded(c.patch).*c.field, c.expected) << c.patch;
  // The log covers the whole loop: the three removed keys are reported, the repaired values are
  // not.
  EXPECT_THAT(lines, ElementsAre("Difficulty initialized.", "noAds initialized.",
                                 "CurentLives initialized."));
}

TEST_F(SaveGame, TextsDatesAndTablesAreRepaired) {
  EXPECT_EQ(Loaded(R"({"lmrt":"17,5"})").regenerationTimestamp, "17.5");
  // Each digit is judged alone: 3 stays, 9 becomes 0, and zeros fill the rest up to six.
  EXPECT_EQ(Loaded(R"({"jes":"39"})").jesterAbilities, "300000");
  EXPECT_EQ(Loaded(R"({"bedn":"x"})").bonusExpiryDate, DateTime::Now());
  // With bedn removed, bed is read instead, and an unreadable date there gives the year 1900
  // rather than the present.
  EXPECT_EQ(Loaded(R"({"bedn":null,"bed":"x"})").bonusExpiryDate.Local().year, 1900);
  EXPECT_EQ(Loaded(R"({"pcd":"x"})").lastPromoCodeDate, DateTime::Now());

  Profile p;
  // The ones show which slots reading touches. World 3 gets its two values and zeros up to slot
  // 24, while slot 25 keeps its 1; world 5, missing from the document, is cleared throughout.
  p.levelStatus[3].fill(1);
  p.levelStatus[5].fill(1);
  ASSERT_TRUE(JsonUtil::ReadProfile(Patched(R"({"levelStatus":{"3":["6","4"],"5":null}})"), p));
  const auto& world = p.levelStatus[3];
  EXPECT_THAT((std::array{world[0], world[1], world[2], world[24], world[25]}),
              ElementsAre(6, 4, 0, 0, 1));
  EXPECT_THAT(p.levelStatus[5], testing::Each(0));

  // The pending message names world 8, which has index 7; reading turns it into an open world with
  // an open first level.
  p.SetMessageDisplayed(MessageFlag::World8Pending);
  ASSERT_TRUE(JsonUtil::ReadProfile(JsonUtil::WriteProfile(p), p));
  EXPECT_EQ(p.worldStatus[7], WorldStatus::Open);
  EXPECT_EQ(p.levelStatus[7][0], LevelStatus::Open);
}

TEST_F(SaveGame, AnUnsoundDocumentIsNotAppliedByHalf) {
  for (const char* patch : {R"({"lb":null})", R"({"mcl":"yes"})", R"({"glimos":"5"})",
                            R"({"mst":[1]})", R"({"dsi":["one"]})", R"({"levelStatus":[]})"}) {
    Profile profile;
    // Cleared each time, so that every patch has to produce its own message.
    lines.clear();
    EXPECT_FALSE(JsonUtil::ReadProfile(Patched(patch), profile)) << patch;
    // A failed read must leave the profile at its defaults, even when the fault lies behind keys
    // that were already read.
    EXPECT_EQ(profile, Profile()) << patch;
    EXPECT_THAT(lines, Contains(StartsWith("The save game cannot be read")));
  }
}

TEST_F(SaveGame, WhateverSurvivesMutationIsInRangeAndCanBeSavedAgain) {
  Random random(11);
  int accepted = 0;
  for (int run = 0; run < 2000; ++run) {
    const std::string text = Mutated(document);
    Profile p;
    if (!JsonUtil::ReadProfile(text, p)) {
      ASSERT_EQ(p, Profile()) << text;
      continue;
    }
    ++accepted;
    ASSERT_TRUE(Const::LevelExists(p.selectedWorld, p.selectedLevel)) << text;
    ASSERT_TRUE(DifficultyCode::Exists(p.selectedDifficulty)) << text;
    ASSERT_TRUE(DifficultyCode::Exists(p.dailyStoryLevelDifficulty)) << text;
    for (int category = 0; category < ShopCategory::Count; ++category) {
      // As unsigned, a negative item becomes huge, so one comparison checks both ends of 0 to 9.
      ASSERT_LT(static_cast<unsigned>(p.EquippedItem(category)), 10u) << text;
    }
    ASSERT_GE(p.GetDropChance(), 10) << text;
    Profile again;
    ASSERT_TRUE(JsonUtil::ReadProfile(JsonUtil::WriteProfile(p), again)) << text;
    ASSERT_EQ(again, p) << text;
  }
  // More than 100 runs must be accepted and more than 100 refused, or one of the two branches
  // would hardly be tested.
  EXPECT_GT(accepted, 100);
  EXPECT_LT(accepted, 1900);
}

}  // namespace
}  // namespace qv
