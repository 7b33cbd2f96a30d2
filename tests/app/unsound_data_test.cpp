// Values at the ends of their range, and files that are not as the game or the baker writes them.
// A stored reward may be of any size, and it is paid without a balance wrapping round; an asset
// that cannot be read stops the game with the words of a damaged bundle, naming it, unless it is a
// level, which costs only itself; a damaged file in the data folder is dropped.
#include <climits>
#include <nlohmann/json.hpp>

#include "app/crafted_bundles.h"
#include "driver/map_play.h"
#include "engine/localization.h"
#include "engine/stage.h"
#include "model/level_buffer.h"
#include "model/reward_string.h"
#include "progression/calendar/calendar_controller.h"
#include "progression/quests/story_controller.h"
#include "progression/timer_button.h"
#include "shell/dialog_test.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

using testing::HasSubstr;

// More extractor days than ticks of 100 ns fit in 64 bits, and Glimos and bombs at the top of an
// int.
constexpr char kHugeReward[] = "2147483647,0,2147483647,0,2147483647,10675200";
constexpr CivilTime kEndOfTime{9999, 12, 31, 23, 59, 59};

auto FailsSaying(const std::string& words) {
  return testing::ThrowsMessage<FatalError>(HasSubstr(words));
}

class HugeRewardTest : public DialogTest {
 protected:
  static void Hold(Profile& p, int each) { p.hints = p.clocks = p.glimos = each; }

  static void ExpectAtTheTop() {
    EXPECT_EQ(profile().hints, INT_MAX);
    EXPECT_EQ(profile().clocks, INT_MAX);
    EXPECT_EQ(profile().glimos, INT_MAX);
    EXPECT_EQ(profile().bonusExpiryDate.Local(), kEndOfTime);
  }
};

TEST_F(HugeRewardTest, AnEggPaysUpToTheTopAndTheExtractorToTheEndOfTime) {
  StartIn(SceneName::World, [](Profile& p) {
    Hold(p, 5);
    p.kinderType = SurpriseEggType::Egg3;
    p.kinderReward = kHugeReward;
  });
  TimerButton::ResetTimer(TimerButtonIDs::Kinder1);
  SkipTime(15 * 60);
  OptionsController::instance->ShowCalendarAndEgg();
  Wait(kSettleSeconds);
  TapAndSettle("KinderButton");
  EXPECT_THAT(TextOf("KinderPanel/RewardHintBombs"), testing::EndsWith("(x2147483647)"));
  DoubleTap("CollectButton");
  Wait(1);
  EXPECT_EQ(profile().hints, INT_MAX) << "off the board, bombs come at once";
  EXPECT_GT(profile().glimos, 5) << "Glimos come one a frame";
  Restart();
  ExpectAtTheTop();
  EXPECT_EQ(profile().kinderType, SurpriseEggType::None);
}

TEST_F(HugeRewardTest, AStoryPaysUpToTheTopEvenWhenTheGameIsLeftInMidPayout) {
  StartIn(SceneName::World, [](Profile& p) { Hold(p, INT_MAX - 2); });
  Tap("CanvasWorld/Pyramid");
  Wait(1);
  profile().dailyStoryReward = kHugeReward;
  StoryController& stories = *StoryController::instance;
  profile().oldLevelStatus = LevelStatus::Open;
  for (const Quest& quest : stories.QuestsOf(kDailyStory)) stories.UpdateQuest(quest.questId, 5000);
  Frames();
  DoubleTap("CollectStory");
  Send({.kind = InputEvent::Kind::Paused});
  ExpectAtTheTop();
  Send({.kind = InputEvent::Kind::Resumed});
  Wait(1);
  ExpectAtTheTop();
}

// A rack holds 99, so on the board what it cannot hold is lost, at once, and not a bomb at a time.
TEST_F(HugeRewardTest, OnTheBoardARackFillsAndTheRestIsLost) {
  StartIn(SceneName::Board, [](Profile& p) { Hold(p, 0); });
  CalendarController::instance->RewardAll(RewardString::Parse(kHugeReward));
  Wait(1);
  EXPECT_THAT(profile().hints, testing::AllOf(testing::Gt(0), testing::Lt(20)));
  Restart();
  EXPECT_EQ(profile().hints, ActiveBoard::kMostInARack);
  EXPECT_EQ(profile().clocks, ActiveBoard::kMostInARack);
  EXPECT_EQ(profile().glimos, INT_MAX);
  EXPECT_EQ(profile().bonusExpiryDate.Local(), kEndOfTime);
}

// The settings of the calendar are a bundle's, so their values are the baker's to check; whatever
// gets through is read without overflowing.
TEST_F(HugeRewardTest, ACalendarOfHugeDaysAndAnEndlessWaitCountsDownFromTheEndOfTime) {
  CraftedBundles bundles;
  const std::string file = "DailyRewardsSettingsData.json";
  nlohmann::json settings =
      nlohmann::json::parse(Bundle(CraftedBundles::BakedDir() / "sprites").Require(file));
  settings["hours"] = 300'000'000;
  settings["allDays"][6]["rewardValue"] = 10'675'200;
  bundles.Put("sprites", file, settings.dump());
  options.bundleDir = bundles.dir();

  StartAs([](Profile& p) {
    Profiles::Veteran(p);
    p.rewardCurrentDay = 6;
    p.rewardedAdCalendarWatched = true;  // the day is ready at once
    p.calendarDontAutoOpen = false;
  });
  GoTo(SceneName::World);
  WaitFor("Calendar");
  Wait(0.5f);
  Tap("Day7");
  EXPECT_TRUE(ShowsText("(10675200 days) ->Dec 31, 9999 23:59"));
  Wait(1);
  EXPECT_GT(CalendarController::instance->GetRemainingTimeSpan(), TimeSpan::FromDays(3'650'000));
  Send({.kind = InputEvent::Kind::Paused});
  Send({.kind = InputEvent::Kind::Resumed});
  Restart();
  EXPECT_EQ(profile().bonusExpiryDate.Local(), kEndOfTime);
  EXPECT_FALSE(CalendarController::instance->IsRewardReady());
}

// The game plays on without the settings of its countdowns, but its calendar has no wait to end.
TEST_F(HugeRewardTest, WithoutItsSettingsTheCalendarIsNeverReadyAndItsButtonShowsNothing) {
  CraftedBundles bundles;
  bundles.Remove("sprites", "DailyRewardsSettingsData.json");
  options.bundleDir = bundles.dir();
  StartAs([](Profile& p) {
    Profiles::Veteran(p);
    p.calendarDontAutoOpen = false;
  });
  EXPECT_TRUE(Logged("Daily Rewards is not setup. Go to Window->Pellum->Daily Rewards to setup"));
  GoTo(SceneName::World);
  const bool& onScreen = PanelsController::instance->calendarOnScreen;
  for (const double days : {0.0, 1.5, 400.0}) {
    SkipTime(days * 86400);
    GoTo(SceneName::Level);
    EXPECT_FALSE(CalendarController::instance->IsRewardReady()) << days;
    EXPECT_FALSE(OptionsController::instance->IsCalendarRewardReady()) << days;
    EXPECT_FALSE(onScreen) << days;
  }
  EXPECT_EQ(CalendarController::instance->GetRemainingTimeSpan(), TimeSpan{});

  Tap("OptionsCanvas/StatusCalendar");
  Wait(0.5f);
  EXPECT_FALSE(Shows("Calendar"));
  EXPECT_FALSE(onScreen) << "nothing holds the input";
  EXPECT_TRUE(Logged("canvas cannot be null. Go to Window->Pellum->Daily Rewards to setup"));
  EXPECT_TRUE(CanTap(Get("Level1")));

  profile().rewardedAdCalendarWatched = true;
  EXPECT_TRUE(CalendarController::instance->IsRewardReady()) << "the reward panel made it ready";
}

struct BrokenAsset {
  const char* bundle;
  const char* path;
  const char* bytes;
  // Where it is first read: the start when none.
  std::string_view scene;
};

void PrintTo(const BrokenAsset& asset, std::ostream* out) { *out << asset.path; }

class BrokenAssetTest : public GameTest, public testing::WithParamInterface<BrokenAsset> {};

TEST_P(BrokenAssetTest, StopsTheGameWithTheWordsOfADamagedBundle) {
  const BrokenAsset& asset = GetParam();
  CraftedBundles bundles;
  bundles.Put(asset.bundle, asset.path, asset.bytes);
  options.bundleDir = bundles.dir();
  const std::string words = fmt::format("{} is damaged at {}. Build or install the game again.",
                                        asset.bundle, asset.path);
  if (asset.scene.empty()) {
    EXPECT_THAT([&] { StartAs(); }, FailsSaying(words));
    return;
  }
  StartAs([](Profile& p) {
    Profiles::Veteran(p);
    p.selectedWorld = 0;
    p.calendarDontAutoOpen = p.kinderDontAutoOpen = true;
  });
  EXPECT_THAT([&] { GoTo(asset.scene); }, FailsSaying(words));
}

INSTANTIATE_TEST_SUITE_P(
    Readers, BrokenAssetTest,
    testing::Values(
        BrokenAsset{"sprites", "sprites.json", "{}"},
        BrokenAsset{"sprites", "text/en.json", R"(["Play"])"},
        BrokenAsset{"songs_installed", "lengths.json", R"({"tick": "short"})"},
        BrokenAsset{"songs_installed", "lengths.json", R"({"tick": 1e39})"},
        BrokenAsset{"sprites", "fonts/Comfortaa-Bold.ttf", "no font"},
        BrokenAsset{"sprites", "settings.json", "{}"},
        BrokenAsset{"sprites", "DailyRewardsSettingsData.json", R"({"hours": "a day"})"},
        BrokenAsset{"sprites", "maps/world.json", R"({"worlds": []})", SceneName::World},
        BrokenAsset{"sprites", "maps/levels.json", R"({"worlds": [[[0, 0]]]})", SceneName::Level},
        BrokenAsset{"sprites", "clips/shop/outfitter.json", R"({"a": {"x": []}})", SceneName::Shop},
        BrokenAsset{"sprites", "clips/shop/outfitter.json", R"({"a": {"x": [[0, 1e39]]}})",
                    SceneName::Shop}));

class DamagedFile : public GameTest {};

// A number past the end of an int names the sprite that holds it.
TEST_F(DamagedFile, ASpriteOnATexturePastTheEndOfNumbersIsADamagedBundle) {
  CraftedBundles bundles;
  nlohmann::ordered_json index = nlohmann::ordered_json::parse(
      Bundle(CraftedBundles::BakedDir() / "sprites").Require("sprites.json"));
  auto sprite = index["sprites"].begin();
  const std::string name = sprite.key();
  (*sprite)["texture"] = 1e19;
  bundles.Put("sprites", "sprites.json", index.dump());
  options.bundleDir = bundles.dir();
  EXPECT_THAT([&] { StartAs(); },
              FailsSaying("sprites is damaged at sprites.json. Build or install the game again."));
  EXPECT_TRUE(Logged(fmt::format("sprite {}: there is no such texture", name)));
}

// Copying a list nested this deeply would use up the stack at every start.
TEST_F(DamagedFile, ARemindersFileOfNothingButBracketsIsDroppedAndTheGameStarts) {
  const std::string file = dataDir() + "/notifications.json";
  ASSERT_TRUE(WriteFileAtomically(file, std::string(100'000, '[') + std::string(100'000, ']')));
  StartAs(Profiles::Veteran);
  EXPECT_TRUE(Logged(fmt::format("The reminders in {} are damaged and were dropped.", file)));
  EXPECT_EQ(ReadFile(file), "[]");
  GoTo(SceneName::World);
  Send({.kind = InputEvent::Kind::FocusLost});
  Frames();
  EXPECT_THAT(*ReadFile(file), HasSubstr("channel_reminders"));
}

// The level's own button says so, in the player's language, and the map stays for the others.
TEST_F(DamagedFile, ALevelWhoseFileIsDamagedSaysSoOnItsButtonAndTheRestGoesOn) {
  CraftedBundles bundles;
  bundles.Put("sprites", Util::GetFilenameBundle(1, 3), "{}");
  options.bundleDir = bundles.dir();
  StartAs([](Profile& p) {
    Profiles::Veteran(p);
    p.selectedWorld = 0;
    p.selectedLevel = 0;
  });
  GoTo(SceneName::Level);
  for (const char* language : {"en", "de", "es", "fr", "pt", "ro", "ru"}) {
    Localization::instance->ChangeLanguage(language);
    Tap(MapPlay::LevelButton(*this, 2));
    Wait(0.1f);
    EXPECT_TRUE(ShowsText(Replace(Localize("Msg.LevelDamaged"), "{%Level%}", "3"))) << language;
    Wait(1);
    EXPECT_EQ(Stage::instance->activeScene(), SceneName::Level) << language;
    EXPECT_EQ(profile().selectedLevel, 0) << language;
    Wait(4);
  }
  MapPlay::OpenLevel(*this, 3);
  EXPECT_EQ(profile().selectedLevel, 3);
}

}  // namespace
}  // namespace qv
