/*
 * Exercises the player's profile and the rules that read it: which board a level uses, which
 * rewards still show, how worn items add up, and which colours and texts follow. The fixture
 * supplies a started game, so a test sets fields on player() and then asks static helpers, which
 * find the same profile by themselves. What the game logged or showed is read back from lines and
 * toasts. Rules that need no running game are tested without the fixture.
 */
#include <set>

#include "engine/localization.h"
#include "model/colors_controller.h"
#include "model/level.h"
#include "model/level_catalogue.h"
#include "model/notification.h"
#include "model/reward_string.h"
#include "model/running_model.h"
#include "model/style_bonus.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Player = RunningModel;

TEST_F(Player, DefaultsResetAllButTheKeptFields) {
  player().glimos = player().clocksBackup = 9;
  player().SetDefaultValues();
  EXPECT_EQ(player().glimos, 0);
  EXPECT_EQ(player().clocksBackup, 9);
  EXPECT_THAT(player().worldStatus, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(player().shopItemsStatus,
              testing::Each(ElementsAre(1, 0, 0, 0, 0, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0)));
}

// The first start stores a language and later starts go by the stored one, so "fr" changes nothing
// after "de". Not every system language is taken over: "it" ends up stored as "en".
TEST_F(Player, TheSystemLanguageCountsOnlyAtTheFirstStart) {
  CheckedPrefs::DeleteAll();
  Restart("de");
  Restart("fr");
  EXPECT_EQ(Localization::instance->language(), "de");
  CheckedPrefs::DeleteAll();
  Restart("it");
  EXPECT_EQ(CheckedPrefs::GetString(PrefKey::GameLanguage), "en");
}

TEST_F(Player, ASecondProfileLeavesTheFirstAlone) {
  player().glimos = 9;
  Stage::instance->persistent().AddChild("Second").Add<GameVariables>();
  // Frames pass so that the newcomer gets its chance to take over; the shared instance pointers
  // must still lead to the first profile afterwards.
  Frame();
  Frame();
  EXPECT_EQ(player().glimos, 9);
  EXPECT_EQ(LevelBuffer::instance, &player().levelBuffer);
}

TEST_F(Player, ABeatenBossIsPlayedOnItsOtherBoard) {
  // The addresses are compared later: after a win an ordinary level must come back as the very
  // same cached object, while the beaten boss must be a different one.
  const Level* unbeaten = &Util::GetLevelObject(8, 20);
  const Level* ordinary = &Util::GetLevelObject(8, 19);
  EXPECT_TRUE(Util::IsBossLevel(8, 20));
  player().levelStatus[8][19] = player().levelStatus[8][20] = LevelStatus::WonEasy;
  EXPECT_FALSE(Util::IsBossLevel(8, 20));
  EXPECT_TRUE(Util::IsBossLevel(8, 20, false));
  EXPECT_NE(&Util::GetLevelObject(8, 20), unbeaten);
  EXPECT_EQ(&Util::GetLevelObject(8, 19), ordinary);

  // Indices count from zero and file names from one, and true asks for the other board, so world
  // 50, level 4 becomes w51l05a.
  player().levelBuffer.Get(50, 4, true);
  EXPECT_THAT(lines, Contains(HasSubstr("Assets/Levels/Json/w51l05a.json")));
}

TEST_F(Player, EveryBoardOfEveryWorldLoadsFromTheBundle) {
  for (const int status : {LevelStatus::Open, LevelStatus::WonEasy}) {
    for (int world = 0; world < Const::WORLDS_COUNT_FOR_DATA_REF; ++world) {
      for (int level = 0; level < Const::LEVELS_COUNT[world]; ++level) {
        // Has to be set before the lookup, because the status decides which of a boss level's two
        // boards is returned.
        player().levelStatus[world][level] = status;
        // The false makes IsBossLevel ignore the win just recorded. With the default it would deny
        // a beaten boss, and the wrong file would be compared.
        const bool otherBoard =
            status != LevelStatus::Open && Util::IsBossLevel(world, level, false);
        const std::string file =
            Util::GetFilenameBundle(world + 1, level + 1, otherBoard ? "a" : "");
        const std::string text = Assets::instance->bundle().Require(file);
        // The board is compared with the first line of its file. Without a line break find gives
        // npos, and substr then keeps the whole text.
        EXPECT_EQ(Util::GetLevelObject(world, level).SaveToString(),
                  text.substr(0, text.find('\n')))
            << file;
      }
    }
  }
  EXPECT_THAT(toasts, testing::IsEmpty());
}

TEST_F(Player, AMissingLevelIsReportedUntilItIsSupplied) {
  EXPECT_FALSE(Util::GetLevelObject(50, 0).IsPlayable());
  EXPECT_TRUE(Util::IsNoHintLevel(50, 0));
  // Once a level has been supplied, lookups return it: the matrix has 3 rows and 4 columns, hence
  // the 4 below. The toast came from the time before and names level 1 for index 0.
  player().levelBuffer.Replace(50, 0, Level({}, BoardMatrix(3, 4)));
  EXPECT_EQ(Util::GetLevelObject(50, 0).cols, 4);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0].text, Replace(Localize("Msg.LevelDamaged"), "{%Level%}", "1"));
  EXPECT_EQ(toasts[0].mode, ToastMode::Error);
}

TEST_F(Player, ALevelsRewardShowsUntilItIsPaid) {
  EXPECT_TRUE(Util::IsWithGlimosRewardLevel(8, 4));
  EXPECT_TRUE(Util::IsWithStyleItemsLevel(0, 8));
  player().SetMessageDisplayed(83);
  player().shopItemsStatus[1][1] = ShopItemStatus::Unlocked;
  EXPECT_FALSE(Util::IsWithGlimosRewardLevel(8, 4));
  EXPECT_FALSE(Util::IsWithStyleItemsLevel(0, 8));
}

TEST(Catalogue, EveryWorldEndsInABossAndEveryRewardIsGivenOnce) {
  std::set<int> flags, items;
  for (int world = 0; world < Const::WORLDS_COUNT_FOR_DATA_REF; ++world) {
    EXPECT_TRUE(LevelCatalogue::FindBoss(world, Const::LEVELS_COUNT[world] - 1)) << world;
    flags.insert(LevelCatalogue::LevelMapFlag(world));
    for (int level = 0; level < Const::LEVELS_COUNT[world]; ++level) {
      if (const auto flag = LevelCatalogue::BoardTutorialFlag(world, level)) flags.insert(*flag);
      if (const auto* boss = LevelCatalogue::FindBoss(world, level))
        flags.insert(boss->afterBossFlag);
      if (const auto* pay = LevelCatalogue::FindGlimos(world, level)) flags.insert(pay->flag);
      if (const auto* style = LevelCatalogue::FindStyleItem(world, level))
        items.insert(ShopItemCode::Of(style->category, style->item));
    }
  }
  const std::size_t maps = 11, bosses = 25, lessons = 17, payments = 12;
  // 11 + 2 * 25 + 17 + 12 = 90. A set swallows duplicates, so a flag used for two purposes would
  // leave the size below the sum. The 24 items are counted in the same way.
  EXPECT_EQ(flags.size(), maps + 2 * bosses + lessons + payments);
  EXPECT_EQ(items.size(), 6u * 4);
}

TEST_F(Player, BonusesAddUpWithJestersResolved) {
  Level timed;
  timed.limitedTimeValue = 60;
  player().glimoHat = StyleItemAbility::ExtraTime;
  player().glimoBeard = StyleItemAbility::Jester;
  // A digit names the ability that a Jester stands for in one category. Together with the hat's
  // own bonus the limit grows from 60 to 90.
  player().jesterAbilities = "004400";
  EXPECT_EQ(timed.getLimitedTimeValue(), 90);

  player().selectedDifficulty = DifficultyCode::Hard;
  player().glimoGlasses = player().glimoWeapon = StyleItemAbility::BetterEggs;
  EXPECT_EQ(player().getEggQualityBonus(), 20);
}

TEST_F(Player, DropChance) {
  EXPECT_EQ(player().GetDropChance(), 10);
  for (int miss = 0; miss < 150; ++miss) player().IncreaseExtraDropChance();
  // 150 misses leave the chance 100 above its base of 10. Without the reset that follows, the
  // later sums would carry the extra along.
  EXPECT_EQ(player().GetDropChance(), 110);
  player().ResetExtraDropChance();

  // A DropChance item adds 2, and the two Extractors add nothing while no bonus runs: 10 + 2 = 12.
  player().glimoBeard = player().glimoHat = StyleItemAbility::Extractor;
  player().glimoGlasses = StyleItemAbility::DropChance;
  EXPECT_EQ(player().GetDropChance(), 12);
  // A bonus still counts at the very instant of its expiry. It adds 4 whether two Extractors are
  // worn or one: 12 + 4 = 16, then 10 + 3 * 2 + 4 = 20, and one second later 16 again.
  player().bonusExpiryDate = DateTime::Now();
  EXPECT_EQ(player().GetDropChance(), 16);
  player().glimoHat = player().glimoWeapon = StyleItemAbility::DropChance;
  EXPECT_EQ(player().GetDropChance(), 20);
  Clock::instance->Advance(1);
  EXPECT_EQ(player().GetDropChance(), 16);
}

TEST_F(Player, EveryItemAndAdviceHasItsText) {
  for (int category = 0; category < ShopCategory::Count; ++category) {
    for (int item = 0; item < ShopCategory::ItemCount; ++item) {
      EXPECT_TRUE(
          Localization::instance->Find(Util::StyleItemDescriptionKey(player(), item, category)))
          << category << " " << item;
    }
  }
  for (const char* key : Const::HINTS_TEXTS) EXPECT_TRUE(Localization::instance->Find(key)) << key;

  player().SetJesterAbility(ShopCategory::Hat, StyleItemAbility::DropChance);
  // The hat's digit is the first of six. The description calls below take the item first and the
  // category second, the reverse of the loops above.
  EXPECT_EQ(player().jesterAbilities, "200000");
  EXPECT_EQ(Util::GetStyleItemDescription(9, 1), Localize("_01_IcreasedDroprate"));
  EXPECT_EQ(Util::GetStyleItemDescription(9, 0), Localize("_01_RandomFashion"));
  EXPECT_EQ(Util::GetStyleItemDescription(3, 4), Localize("_01_HeadgearColors"));
  EXPECT_EQ(Util::GetStyleItemDescription(12, 0), "");
}

TEST_F(Player, ThePaletteFollowsTheTheme) {
  const struct {
    int code, subCode;
    Color light, dark;
  } cases[] = {
      {901, 123, {207, 9, 8}, {126, 6, 5}},         {903, 123, {1, 141, 211}, {1, 86, 128}},
      {905, 123, {240, 240, 215}, {146, 146, 131}}, {905, 0, {90, 90, 82}, {60, 60, 55}},
      {939, 123, {0, 255, 0}, {0, 255, 0}},         {964, 123, {252, 252, 232}, {115, 115, 103}},
      {967, 123, {0, 255, 0}, {0, 255, 0}},         {1000, 123, {0, 255, 0}, {0, 255, 0}},
  };
  for (const auto& c : cases) {
    for (const bool dark : {false, true}) {
      player().isDarkMode = dark;
      EXPECT_EQ(ColorsController::GetColor(c.code, c.subCode), dark ? c.dark : c.light) << c.code;
    }
  }
  // Any colour is multiplied by the theme's paper and comes out opaque.
  for (const bool dark : {false, true}) {
    player().isDarkMode = dark;
    const Color paper = ColorsController::GetColor(999);
    EXPECT_EQ(ColorsController::GetAdjustedColor({255, 255, 255, 0}), paper);
    EXPECT_EQ(ColorsController::GetAdjustedColor({0, 0, 0, 40}), Color(0, 0, 0, 255));
    EXPECT_EQ(paper, (dark ? Color(146, 146, 131) : Color(240, 240, 215)));
  }
}

TEST_F(Player, AFreshlyRolledEggOutranksThePendingOne) {
  using ColorsController::GetColor;
  player().kinderType = SurpriseEggType::Egg2;
  {
    // The handler answers through its reference argument and is subscribed only until the closing
    // brace. Inside, the rolled Egg3 gives the colour of 922; afterwards the pending Egg2 gives
    // that of 951.
    const Subscription board = ColorsController::GeneratedEggTypeAsked.Subscribe(
        [](int& type) { type = SurpriseEggType::Egg3; });
    EXPECT_EQ(GetColor(937, ColorCode::RackView), GetColor(922));
  }
  EXPECT_EQ(GetColor(937, ColorCode::RackView), GetColor(951));
  EXPECT_EQ(GetColor(937), GetColor(999));
}

TEST(Rewards, TheTextKeepsItsOrderAndForgivesBadFields) {
  const Reward reward{.hintBombs = 1,
                      .timeBombs = 2,
                      .undoBombs = 3,
                      .winBombs = 4,
                      .glimos = 50,
                      .extractorDays = 6};
  EXPECT_EQ(RewardString::Format(reward), "1,2,3,4,50,6");
  EXPECT_EQ(RewardString::Parse("1,2,3,4,50,6"), reward);
  // A field that is no number becomes 0 but still holds its place, so the 3 lands in undoBombs.
  // Fields missing at the end are 0 too.
  EXPECT_EQ(RewardString::Parse("1,x,3"), (Reward{1, 0, 3}));
}

TEST(Badges, AreNeverListedTwice) {
  std::vector<Notification> badges{{1, 4}, {1, 5}};
  Util::AppendToNotificationsArray(badges, {1, 5});
  Util::AppendToNotificationsArray(badges, {12, 0});
  Util::RemoveFromNotificationsArray(badges, {1, 4});
  EXPECT_THAT(badges, ElementsAre(Notification{1, 5}, Notification{12, 0}));
}

}  // namespace
}  // namespace qv
