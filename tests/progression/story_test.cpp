/*
 * Follows the daily and monthly stories through a running game: drawn, advanced, collected,
 * expired and saved. SetUp starts a veteran and opens the pyramid, which draws the daily story;
 * the monthly one does not exist until its tab is opened. A StoryKind carries the profile fields,
 * timer and badge of its story, so the helpers serve both kinds. Tests move quests by reporting to
 * the controller, paying rewards or playing a board, and read the result from the controller, the
 * labels and the profile.
 */
#include <span>

#include "driver/board_play.h"
#include "driver/lesson_play.h"
#include "game_test.h"
#include "model/json_util.h"
#include "model/user_controller.h"
#include "platform/log.h"
#include "progression/calendar/calendar_controller.h"
#include "progression/notification_controller.h"
#include "progression/quests/story_controller.h"
#include "progression/timers/timer_button_manager.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

using testing::StartsWith;

constexpr double kDay = 86400;

class StoryTest : public GameTest {
 protected:
  void SetUp() override {
    StartAs(Profiles::Veteran);
    Open();
  }

  void Open() {
    // Keeps the calendar from opening by itself and getting in the way of the tap on the pyramid.
    profile().calendarDontAutoOpen = true;
    GoTo(SceneName::World);
    Tap("CanvasWorld/Pyramid");
    Wait(1);
  }

  static StoryController& stories() { return *StoryController::instance; }
  static bool HasBadge(const StoryKind& kind) {
    return NotificationController::instance->CategoryHasUnreadNotifications(kind.badge);
  }
  static Reward RewardOf(const StoryKind& kind) {
    // The kind holds a pointer to the profile field in which its reward is kept as text.
    return RewardString::Parse(profile().*kind.reward);
  }

  // Reports far more than each quest asks for.
  void Complete(const StoryKind& kind) {
    // From Open a win counts on any difficulty, so the level quest can complete along with the
    // missions.
    profile().oldLevelStatus = LevelStatus::Open;
    // 5000 is above the largest mission target of 990, and progress stops at the target.
    for (const Quest& quest : stories().QuestsOf(kind)) stories().UpdateQuest(quest.questId, 5000);
    Frames();
  }

  // Puts a known mission with a target of 40 in place of one that a story drew, at `row`.
  void ReloadWith(const StoryKind& kind, std::size_t row, int questId) {
    const bool daily = kind.mode == StoryMode::Daily;
    // Opening the tab draws the monthly story; without that there would be no drawn quest to
    // replace.
    if (!daily) Tap("MonthlyButton");
    Frames();
    Profile edited = profile();
    // The two stories store arrays of different lengths, so both are viewed as spans to share the
    // code below.
    std::span<int> ids = daily ? std::span<int>(edited.dailyStoryIds) : edited.monthlyStoryIds;
    std::span<int> progress =
        daily ? std::span<int>(edited.dailyStoryProgress) : edited.monthlyStoryProgress;
    std::span<int> targets =
        daily ? std::span<int>(edited.dailyStoryTarget) : edited.monthlyStoryTarget;
    ids[row] = questId;
    progress[row] = 0;
    targets[row] = 40;
    // The edited copy goes in as a loaded save, so the controller takes up the quest as it would
    // after a real load. The load ends in the welcome scene, from which the pyramid has to be
    // opened again.
    UserController::StringToGameData(JsonUtil::WriteProfile(edited));
    WaitForScene(SceneName::Welcome);
    Open();
    if (!daily) Tap("MonthlyButton");
  }
};

TEST_F(StoryTest, EachKindIsDrawnAfreshWithItsRewardCountdownAndBadgeAndShownWhenDirect) {
  const struct {
    const StoryKind& kind;
    void (StoryController::*create)();
    void (StoryController::*createDirectly)();
    const char* tab;
    const char* checkmark;
  } kinds[] = {
      {kDailyStory, &StoryController::CreateDailyStory, &StoryController::CreateDailyStoryDirectly,
       "DailyPanel", "DailyPanel/dailyQuest1/Checkmark"},
      {kMonthlyStory, &StoryController::CreateMonthlyStory,
       &StoryController::CreateMonthlyStoryDirectly, "MonthlyPanel",
       "MonthlyPanel/monthlyQuest1/Checkmark"}};
  for (const auto& c : kinds) {
    SCOPED_TRACE(c.tab);
    Tap(c.kind.mode == StoryMode::Daily ? "DailyButton" : "MonthlyButton");
    EXPECT_TRUE(Shows(std::string(c.tab) + "/StoryTimer"));
    Complete(c.kind);
    profile().*c.kind.claimed = true;
    NotificationController::instance->RemoveNotification(c.kind.badge);
    // By now the story is complete and claimed, its badge is gone and half a day has passed, so a
    // fresh draw has something to reset in each of these.
    SkipTime(kDay / 2);

    (stories().*c.create)();
    EXPECT_EQ(stories().StateOf(c.kind), StoryState::Running);
    EXPECT_FALSE(profile().*c.kind.claimed);
    EXPECT_TRUE(HasBadge(c.kind));
    EXPECT_NE(RewardOf(c.kind).glimos, 0);
    // The countdown starts from the moment of the draw, not from the earlier one.
    EXPECT_EQ(TimerButtonManager::instance->GetSavedTime(c.kind.timer), DateTime::Now());
    // The plain call changes the story but not the open panel, so the old checkmark is still
    // there; the direct call below repaints it.
    EXPECT_TRUE(Shows(c.checkmark)) << "not redrawn yet";

    Complete(c.kind);
    (stories().*c.createDirectly)();
    EXPECT_FALSE(Shows(c.checkmark)) << "redrawn at once";
  }
}

TEST_F(StoryTest, ADailyStoryIsDrawnCompletedCollectedAndRenewed) {
  const Story first = stories().QuestsOf(kDailyStory);
  ASSERT_EQ(first.size(), 2u);
  // Opening the pyramid draws the daily story alone.
  EXPECT_EQ(stories().StateOf(kMonthlyStory), StoryState::None);
  EXPECT_EQ(TextOf("dailyQuest2/Description"),
            GetQuestDescription(first[1].questId, first[1].questTarget));
  EXPECT_THAT(TextOf("StoryTimer/TimeLeft"), StartsWith("23:59:5"));
  EXPECT_TRUE(Shows("dailyQuestsButtonNotification"));
  EXPECT_FALSE(Shows("CollectStory"));

  Tap("MonthlyButton");
  EXPECT_FALSE(Shows("dailyQuestsButtonNotification")) << "it has been seen";
  Tap("DailyButton");
  sounds.clear();
  Complete(kDailyStory);
  // The second round reports to quests that are already finished. They no longer move, so the
  // sound is heard twice, once for each quest, and not four times.
  Complete(kDailyStory);
  EXPECT_EQ(std::ranges::count(sounds, "completequest"), 2);
  EXPECT_EQ(TextOf("dailyQuest2/Progress"), std::to_string(first[1].questTarget));
  EXPECT_TRUE(Shows("dailyQuest1/Checkmark") && !Shows("QuickGo") &&
              Shows("dailyQuestsButtonNotification"));

  const Profile before = profile();
  const Reward reward = RewardOf(kDailyStory);
  // The position is taken beforehand so that the second tap lands on the same spot even if the
  // button has gone. Two quick taps must pay once.
  const Vec2 collect = PointOf(Get("CollectStory"));
  TapAt(collect);
  TapAt(collect);
  Wait(1);
  EXPECT_EQ(profile().glimos, before.glimos + reward.glimos);
  EXPECT_EQ(profile().hints, before.hints + reward.hintBombs);
  EXPECT_EQ(profile().clocks, before.clocks + reward.undoBombs);
  EXPECT_EQ(profile().vitamins, before.vitamins + reward.timeBombs);
  // Collecting a daily story counts towards the first monthly quest, which exists because the
  // monthly tab was opened earlier.
  EXPECT_EQ(stories().QuestsOf(kMonthlyStory)[0].questProgress, 1);
  EXPECT_TRUE(Shows("NextStory") && !HasBadge(kDailyStory));

  // A clock set back must not renew a claimed story. The jump of four days forward ends one day
  // after the start, when the countdown is over.
  SkipTime(-3 * kDay);
  Wait(0.3f);
  EXPECT_EQ(stories().StateOf(kDailyStory), StoryState::Claimed);
  SkipTime(4 * kDay);
  Wait(0.3f);
  EXPECT_EQ(stories().StateOf(kDailyStory), StoryState::Running);
  EXPECT_TRUE(Shows("QuickGo") && HasBadge(kDailyStory));
}

TEST_F(StoryTest, AMonthlyStoryPaysAStyleItemWhileOneIsForSaleAndThenGlimos) {
  for (auto& category : profile().shopItemsStatus) category.fill(ShopItemStatus::Bought);
  // A reference into the live profile, so the later checks see the payout's change without
  // fetching it again.
  int& jesterDye = profile().shopItemsStatus[ShopCategory::HatColor][StyleItemAbility::Jester];
  // With everything else bought, this dye is the one item left that the story can pay.
  jesterDye = ShopItemStatus::ForSale;
  profile().glimos = 0;
  Tap("MonthlyButton");
  EXPECT_THAT(TextOf("StoryTimer/TimeLeft"),
              testing::AnyOf(StartsWith("29 days"), StartsWith("30 days")));
  Complete(kMonthlyStory);
  Tap("CollectStory");
  Wait(3);
  EXPECT_EQ(jesterDye, ShopItemStatus::Bought);
  // The dye arrives with a rolled ability, which is stored for the hat.
  EXPECT_NE(profile().JesterAbility(ShopCategory::Hat), StyleItemAbility::None);
  EXPECT_EQ(profile().glimos, 0);
  EXPECT_EQ(TextOf("monthlyReward6/Amount"), "x 1");

  // Nothing is for sale any more, so the next story pays Glimos in the same reward row.
  SkipTime(30 * kDay);
  Wait(0.3f);
  // Read before collecting, while the reward still belongs to this story.
  const int glimos = RewardOf(kMonthlyStory).glimos;
  EXPECT_EQ(TextOf("monthlyReward6/Amount"), fmt::format("x {}", glimos));
  Complete(kMonthlyStory);
  Tap("CollectStory");
  Wait(3);
  EXPECT_EQ(profile().glimos, glimos);
}

TEST_F(StoryTest, AFinishedStoryOutwaitsItsCountdownWhileAnUnfinishedOneIsReplaced) {
  Tap("MonthlyButton");
  stories().UpdateQuest(QuestId::MonthlyWatchAd, 3);
  Complete(kDailyStory);
  const Story daily = stories().QuestsOf(kDailyStory);
  const Story monthly = stories().QuestsOf(kMonthlyStory);
  const Reward dailyReward = RewardOf(kDailyStory);
  // At 29 days the monthly countdown is still running, so its partial progress has to survive.
  Restart(29 * kDay);
  EXPECT_EQ(stories().QuestsOf(kMonthlyStory), monthly);

  Restart(2 * kDay);
  // 31 days have passed in all: the unfinished monthly story is replaced and starts from 0, while
  // the finished daily one still waits with its reward.
  EXPECT_EQ(stories().QuestsOf(kMonthlyStory)[3].questProgress, 0);
  EXPECT_GE(RewardOf(kMonthlyStory).glimos, 130);
  EXPECT_EQ(stories().QuestsOf(kDailyStory), daily);
  EXPECT_EQ(RewardOf(kDailyStory), dailyReward);

  Open();
  Tap("CollectStory");
  // The countdown ran out long ago, so collecting leads straight to a new story instead of the
  // claimed state.
  EXPECT_EQ(stories().StateOf(kDailyStory), StoryState::Running);
}

TEST_F(StoryTest, OnlyAReportThatMovesAQuestPulsesTheStoriesButton) {
  BoardPlay::OpenLevel(*this, 0, 4);
  Wait(0.5f);
  const OptionsController& bar = *OptionsController::instance;
  // The quest belongs to a story that has not been drawn, so the report moves nothing.
  stories().UpdateQuest(QuestId::MonthlyGlimos, 5);
  EXPECT_FALSE(bar.playQuestAnimation()) << "there is no monthly story yet";
  stories().UpdateQuest(stories().QuestsOf(kDailyStory)[1].questId);
  EXPECT_TRUE(bar.playQuestAnimation());
}

TEST_F(StoryTest, OnlyTheMonthlyStorysOwnBombsDoNotCountForIt) {
  ReloadWith(kMonthlyStory, 2, QuestId::MonthlySpecialBombsCollect);
  CalendarController::instance->RewardHintBombs(2, StoryMode::Monthly);
  CalendarController::instance->RewardWinBombs(3, StoryMode::Daily);
  CalendarController::instance->RewardUndoBombs(4);
  // The two bombs paid by the monthly story are left out; 3 from the daily story and 4 without a
  // story make 7. The target of 40 leaves room, so the sum is not cut off.
  EXPECT_EQ(TextOf("monthlyQuest3/Progress"), "7");
}

TEST_F(StoryTest, EveryExtensionOfTheExtractorButTheDailyStorysOwnCountsForIt) {
  ReloadWith(kDailyStory, 1, QuestId::DailyExtendExtractor);
  CalendarController& calendar = *CalendarController::instance;
  calendar.RewardExtractor(1, StoryMode::Daily);
  EXPECT_EQ(TextOf("dailyQuest2/Progress"), "0");
  calendar.RewardExtractor(2, StoryMode::Monthly);
  calendar.RewardExtractor(3);
  // Two extensions count as two, although they add 2 and 3 days: it is the extensions that are
  // counted, not the days.
  EXPECT_EQ(TextOf("dailyQuest2/Progress"), "2");
}

TEST_F(StoryTest, AQuestIsDescribedByItsTargetOrByItsLevelAndDifficulty) {
  const struct {
    int questId, target, difficulty;
    const char* text;
  } cases[] = {
      {QuestId::OfLevel(0, 11), 1, DifficultyCode::Normal,
       "Order of Quorvindry: win level 12 on Normal."},
      {QuestId::OfLevel(1, 0), 1, DifficultyCode::Hard,
       "Tower of Many Things: win level 1 on Hard."},
      {QuestId::OfLevel(10, 29), 1, 0, "Big Planet: win level 30 on Easy."},
      {QuestId::DailyDestroyTotal, 67, 0, "Clear 67 obstacles."},
      {QuestId::MonthlyGlimos, 377, 0, "Earn 377 Glimos."},
      {QuestId::DailyExtendExtractor, 1, 0, "Add more time to the extractor."},
      {10002, 2, 0, "Pick up lives on the board: 2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetQuestDescription(c.questId, c.target, c.difficulty), c.text) << c.questId;
  }
}

TEST_F(StoryTest, AStoryNotYetDrawnHasItsQuestsAsStoredAndASaveKeepsThemWithoutAWord) {
  ASSERT_EQ(stories().StateOf(kMonthlyStory), StoryState::None);
  // Even an undrawn story hands out its four stored entries, so callers have to ask for the state
  // and not go by the size.
  EXPECT_EQ(stories().QuestsOf(kMonthlyStory).size(), 4u);
  std::vector<std::string> lines;
  // Collects each line logged from here on; the save must add none.
  const LogCapture capture([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  const Profile before = profile();
  JsonUtil::GameVariablesToJsonString();
  EXPECT_THAT(lines, testing::IsEmpty());
  EXPECT_EQ(profile().monthlyStoryIds, before.monthlyStoryIds);
  EXPECT_EQ(profile().dailyStoryIds[0], stories().QuestsOf(kDailyStory)[0].questId);
}

using NewPlayer = GameTest;

// On the way from the name to the first board, and on it, the game is saved time and again.
TEST_F(NewPlayer, SavesSayNothingOfTheStoriesNotYetDrawn) {
  Start();
  LessonPlay::ToFirstBoard(*this, "Robin");
  LessonPlay::PlayLevel(*this);
  // Makes sure that the level was really won, so the checks below come after a full round of
  // saves.
  ASSERT_TRUE(profile().IsLevelWon(0, 0));
  Restart();
  EXPECT_FALSE(Logged("story i < count"));
  EXPECT_EQ(StoryController::instance->StateOf(kDailyStory), StoryState::None);
  EXPECT_EQ(StoryController::instance->StateOf(kMonthlyStory), StoryState::None);
}

TEST_F(StoryTest, TheLevelQuestLeadsToItsLevelWhichAWinCompletes) {
  const Quest quest = stories().QuestsOf(kDailyStory)[0];
  // Selects a different level and difficulty first, so the jump has to change them and has
  // something to remember.
  profile().selectedWorld = 10;
  profile().selectedLevel = 29;
  profile().selectedDifficulty = DifficultyCode::Hard;
  Tap("QuickGo");
  WaitForScene(SceneName::Board);
  EXPECT_EQ(QuestId::OfLevel(profile().selectedWorld, profile().selectedLevel), quest.questId);
  EXPECT_EQ(profile().selectedDifficulty, DifficultyCode::Easy);
  // The selection before the jump is packed as difficulty * 10000 + world * 100 + level: 30, 10
  // and 29 give 301029.
  EXPECT_EQ(CheckedPrefs::GetInt(PrefKey::LevelBeforeJump), 301029);
  EXPECT_FALSE(HasBadge(kDailyStory));

  BoardPlay::PlayToWin(*this);
  // The checkmark is looked for after a restart, so the win has to have reached the save.
  Restart();
  Open();
  EXPECT_TRUE(Shows("dailyQuest1/Checkmark"));
}

}  // namespace
}  // namespace qv
