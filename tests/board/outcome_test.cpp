/*
 * Plays small drawn boards to their end and checks what a win, a defeat or an early exit leaves in
 * the dialogs, the raised events and the profile. A test usually edits the profile first, opens a
 * board, throws its bombs and then reads `events`, `dialogs` and `profile()`. Edits to stocks and
 * level states come before the opening, because the board takes them over as it starts. Where
 * progress has to outlast the session, Restart comes before the check. Worlds, levels and cells
 * are counted from zero, while event names and player texts count from one.
 */
#include <climits>

#include "board/board_test.h"
#include "engine/localization.h"
#include "model/user_controller.h"
#include "progression/notification_controller.h"
#include "progression/quests/story_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class OutcomeTest : public BoardTest {
 protected:
  // The rack holds a single red bomb, thrown on the free cell beside the `r`, so one throw has to
  // win. Each call opens the board anew, which lets a test win the same level twice in a row.
  void Win(int world, int level, int difficulty = DifficultyCode::Easy) {
    Open(Drawn(". r", {One(BombTypeCode::Red)}), world, level, difficulty);
    Throw(BombTypeCode::Red, 0, 0);
  }
};

TEST_F(OutcomeTest, AWinEarnsItsStarsAndOpensWhatComesNext) {
  StartVeteran([](Profile& p) {
    // Locks what the wins below have to open; with these left open, the checks after the restart
    // would prove nothing.
    p.levelStatus[0][kPlainLevel + 1] = p.levelStatus[3][0] = LevelStatus::Locked;
    p.worldStatus[3] = WorldStatus::Locked;
    // Marks levels 0 to 20 as won, so that winning level 21 is what completes the world.
    std::fill_n(p.levelStatus[2].begin(), 21, LevelStatus::WonEasy);
    p.messagesStatus[MessageFlag::GameComplete] = 0;
  });
  Win(0, 1);
  // The win was on Easy, yet the level has to read WonHard: an easier win must not lower the
  // status.
  EXPECT_EQ(profile().levelStatus[0][1], LevelStatus::WonHard);
  // The order matters: Normal first, then Easy, and the status read after the restart must still
  // be WonNormal.
  Win(0, kPlainLevel, DifficultyCode::Normal);
  Win(0, kPlainLevel, DifficultyCode::Easy);
  EXPECT_THAT(events, Contains("EventEnd"));
  Win(2, 21);
  EXPECT_THAT(dialogs, ElementsAre(DialogType::WorldComplete));
  // The same win again finds the world complete already, so the ordinary victory dialog has to
  // come instead.
  Win(2, 21);
  EXPECT_THAT(dialogs, ElementsAre(DialogType::Victory));
  Win(10, 29);
  EXPECT_THAT(dialogs, ElementsAre(DialogType::ChallengesComplete));

  Restart();
  EXPECT_EQ(profile().levelStatus[0][kPlainLevel], LevelStatus::WonNormal);
  EXPECT_EQ(profile().levelStatus[0][kPlainLevel + 1], LevelStatus::Open);
  EXPECT_EQ(profile().worldStatus[2], WorldStatus::Complete);
  EXPECT_EQ(profile().worldStatus[3], WorldStatus::Open);
  EXPECT_EQ(profile().levelStatus[3][0], LevelStatus::Open);
  EXPECT_EQ(profile().currentLives, Profile::kStartingLives);
}

TEST_F(OutcomeTest, ARewardIsPaidOnceAndHoldsTheDialogBackForItsMessage) {
  StartVeteran([](Profile& p) {
    // With these two flags cleared, the rewards count as not yet given. The hat has no flag here;
    // its state is read from the shop items at the end.
    p.messagesStatus[MessageFlag::AfterBossW02L15] = p.messagesStatus[MessageFlag::GiveGlimos02] =
        0;
  });
  const struct {
    int world, level;
    const char* event;
  } rewards[] = {
      {0, 8, "EventUnlockHat01"}, {1, 14, "EventAfterBossW02L15"}, {7, 16, "EventGiveGlimos02"}};
  // Each reward level is won twice: the first win raises the event and holds the dialog back, the
  // second goes straight to the victory dialog.
  for (const auto& [world, level, event] : rewards) {
    Win(world, level);
    EXPECT_THAT(events, Contains(event));
    EXPECT_THAT(dialogs, IsEmpty());
    // Stands in for the end of the reward's message, which brings up the waiting dialog. The
    // argument is Defeat on purpose: the level was won, so Victory must be shown whatever is
    // passed.
    ActiveBoard::instance->RaiseGameWonPanel(DialogType::Defeat);
    EXPECT_THAT(dialogs, ElementsAre(DialogType::Victory));
    Win(world, level);
    EXPECT_THAT(dialogs, ElementsAre(DialogType::Victory));
  }
  EXPECT_EQ(profile().shopItemsStatus[ShopCategory::Hat][1], ShopItemStatus::Unlocked);
  // Level 16 of world 7 was won twice, so a balance of exactly 50 shows that its reward was paid a
  // single time.
  EXPECT_EQ(profile().glimos, 50);
}

TEST_F(OutcomeTest, TheGlimosOfALevelStopAtTheLargestBalance) {
  StartVeteran([](Profile& p) {
    p.messagesStatus[MessageFlag::GiveGlimos02] = 0;
    // Leaves room for one more glimo, while the reward of this level is 50. A plain addition would
    // overflow the int, so the balance has to stop at INT_MAX.
    p.glimos = INT_MAX - 1;
  });
  Win(7, 16);
  EXPECT_THAT(events, Contains("EventGiveGlimos02"));
  EXPECT_EQ(profile().glimos, INT_MAX);
}

// Uses level 8 of world 0, whose ordinary win unlocks a hat, so that the missing reward can be
// seen: the level stays Open and the hat Locked, while level 9 opens and the win bomb is spent.
TEST_F(OutcomeTest, AWinBombOpensTheNextLevelButEarnsNothing) {
  StartVeteran([](Profile& p) {
    p.eggs = 1;
    p.levelStatus[0][9] = LevelStatus::Locked;
  });
  Open(Drawn(". . g", {Plain(1)}), 0, 8);
  // Launched rather than thrown, so that the last plain bomb can follow while the win is still
  // being played out. Running out of bombs at that moment must not add a defeat to the victory.
  Launch(BombTypeCode::Win, 0, 0);
  Wait(0.4f);
  Throw(BombTypeCode::Plain, 0, 0);
  EXPECT_THAT(dialogs, ElementsAre(DialogType::Victory)) << "and no defeat after it";
  Restart();
  EXPECT_EQ(profile().levelStatus[0][8], LevelStatus::Open);
  EXPECT_EQ(profile().levelStatus[0][9], LevelStatus::Open);
  EXPECT_EQ(profile().shopItemsStatus[ShopCategory::Hat][1], ShopItemStatus::Locked);
  EXPECT_EQ(profile().eggs, 0);
  EXPECT_EQ(profile().currentLives, Profile::kStartingLives);
}

// A rack that its throw rules refuse is no way on, however many bombs it holds; the player is shown
// the defeat rather than left on a board that takes no throw.
TEST_F(OutcomeTest, TheLevelIsLostOnceNoRackLeftMayThrow) {
  constexpr int kBossWorld = 0, kBossLevel = 20;
  struct Case {
    const char* what;
    bool boss;
    bool bossWon;
    int winBombs;
    int undoBombs;
    int bombType;
    std::vector<int> throws;
    bool lost;
  };
  using namespace BombTypeCode;
  // The first two rows differ in nothing but the state of the boss: the same two win bombs are a
  // way on once it is beaten, and none before. In the third row the undo bomb can bring the red
  // one back.
  const Case cases[] = {
      {"win bombs on an unbeaten boss", true, false, 2, 0, Red, {Red}, true},
      {"win bombs on a beaten boss", true, true, 2, 0, Red, {Red}, false},
      {"an undo that can take back the miss", false, false, 0, 1, Red, {Red}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartVeteran([&](Profile& p) {
      p.eggs = c.winBombs;
      p.clocks = c.undoBombs;
      // Empties the other stocks, so that no rack outside the case can keep the level going.
      p.vitamins = p.hints = p.kinder = 0;
      p.levelStatus[kBossWorld][kBossLevel] = c.bossWon ? LevelStatus::WonHard : LevelStatus::Open;
    });
    const int lives = profile().currentLives;
    Open(Drawn(". r . g", {One(c.bombType)}), c.boss ? kBossWorld : 0,
         c.boss ? kBossLevel : kPlainLevel);
    for (const int type : c.throws) Throw(type, 0, 0);
    Wait(1);
    // Both arms of the conditional need one type, so the dialog codes have to be plain ints for
    // the first vector to deduce as std::vector<int>.
    EXPECT_EQ(dialogs, c.lost ? std::vector{DialogType::Defeat} : std::vector<int>{});
    EXPECT_EQ(Shows("RetryButton"), c.lost);
    if (!c.lost) continue;
    Tap("RetryButton");
    WaitForScene(SceneName::Board);
    // `lives` was read before the board opened, so the difference covers the whole round,
    // including the tap on the retry button, which must not charge a second life.
    EXPECT_EQ(profile().currentLives, lives - 1) << "the defeat costs the life, not the way out";
  }
}

// The way on can go with no colour bomb landing: a tapped item ends undoing, and an undo may give
// back no more than a modifier. The level ends there, rather than leave a board that nothing
// changes.
TEST_F(OutcomeTest, TheLevelIsLostWhereverItsLastWayOnGoes) {
  // Puts a hint item on cell (0, 1) without depending on chance, and waits until it can be tapped.
  // A hint is no way on by itself, so taking it cannot save the level.
  const auto placeItem = [this] {
    play().pickups.Drop(play().racks.getSpecialRacks(BombTypeCode::Hint), {0, 1});
    Wait(0.35f);
  };
  // Until the miss breaks the book and leaves something other than a win bomb in its place.
  const auto missWithADrop = [this] {
    // Drops are random, so the same miss is repeated, with an undo in between that restores the
    // book, the bomb and the board. An item for a win bomb is passed over because tapping it would
    // give the player a way to finish.
    for (int tries = 0; tries < 80; ++tries) {
      Throw(BombTypeCode::Plain, 0, 0);
      const auto& items = play().pickups.droppedItemsOverall();
      if (!items.empty() && items.front()->getParentRack()->type != BombTypeCode::Win)
        return Wait(0.35f);
      Throw(BombTypeCode::Undo, 0, 0);
    }
    // FAIL returns from this lambda and not from the test, so the case goes on with the failure
    // recorded.
    FAIL() << "nothing dropped";
  };
  struct Case {
    const char* what;
    const char* board;
    std::vector<Bomb> bombs;
    int undoBombs;
    std::function<void()> firstMoves;
    std::function<void()> lastMove;
  };
  // In each row firstMoves spends the bombs until an undo is the last way on, and lastMove then
  // takes that away. The lambdas hold references to the locals above, which outlive the loop.
  const Case cases[] = {
      {"a tapped item ends undoing",
       ". . . g",
       {Plain(1)},
       1,
       [&] { Throw(BombTypeCode::Plain, 0, 0); },
       [&] {
         // The undo bomb is still in stock, but once the item is taken there is nothing it may
         // take back.
         placeItem();
         TapCell(0, 1);
       }},
      {"a tapped drop of the miss ends undoing",
       ". o . g",
       {Plain(1)},
       50,
       missWithADrop,
       [&] { TapCell(0, 1); }},
      {"an undo gives back only a double modifier",
       ". . . g",
       {Plain(1), One(BombTypeCode::Double)},
       1,
       [&] {
         // An undo reverts the latest move. With one undo in stock, it returns the double
         // modifier, while the plain bomb stays spent and the modifier has nothing to act on.
         Throw(BombTypeCode::Plain, 0, 0);
         Throw(BombTypeCode::Double, 0, 0);
       },
       [&] { Throw(BombTypeCode::Undo, 0, 0); }},
      {"an undo gives back only a supply modifier",
       ". . . g",
       {Plain(1), One(BombTypeCode::Supply)},
       1,
       [&] {
         Throw(BombTypeCode::Plain, 0, 0);
         Throw(BombTypeCode::Supply, 0, 0);
       },
       [&] { Throw(BombTypeCode::Undo, 0, 0); }},
      {"an armed supply modifier has no bomb to bring back",
       ". . . g",
       {Plain(1), One(BombTypeCode::Supply)},
       1,
       [&] {
         Throw(BombTypeCode::Plain, 0, 0);
         Throw(BombTypeCode::Supply, 0, 0);
       },
       [&] {
         // Here the supply modifier stays armed, but with undoing ended no bomb can come back for
         // it to be used on.
         placeItem();
         TapCell(0, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartVeteran([&](Profile& p) { p.clocks = c.undoBombs; });
    Open(Drawn(c.board, c.bombs));
    c.firstMoves();
    Wait(1);
    // A defeat at this point would make the last move meaningless, so the assertion leaves the
    // test instead of going on.
    ASSERT_THAT(dialogs, IsEmpty()) << "the undo still has a move to take back";
    c.lastMove();
    Wait(1);
    EXPECT_THAT(dialogs, ElementsAre(DialogType::Defeat));
    EXPECT_TRUE(Shows("RetryButton"));
  }
}

TEST_F(OutcomeTest, LeavingCostsALifeOnlyAfterAThrow) {
  Open(Drawn(". . g", {Plain(2)}));
  // Enters the board scene again before any throw, which must cost nothing. The single throw
  // afterwards is what makes leaving expensive.
  GoTo(SceneName::Board);
  EXPECT_EQ(profile().currentLives, Profile::kStartingLives);
  Throw(BombTypeCode::Plain, 0, 0);
  GoTo(SceneName::Level);
  EXPECT_EQ(profile().currentLives, Profile::kStartingLives - 1);
}

TEST_F(OutcomeTest, WithNoLifeLeftTheProfileDialogOpens) {
  StartVeteran();
  // Set before the board opens, because the dialog has to come up on entering, without a throw.
  profile().currentLives = 0;
  Open(Drawn(". . g", {Plain(2)}));
  Wait(1);
  EXPECT_EQ(PanelsController::instance->openedDialogType, DialogType::Profile);
}

TEST_F(OutcomeTest, StocksBeyondWhatARackHoldsAreCutDownOnEntering) {
  // One stock above its limit, one exactly on it and one above a limit of one: 150 becomes 99, 99
  // stays, and 2 becomes 1. The profile itself has to be cut down, not just the supply shown on
  // the rack.
  StartVeteran([](Profile& p) {
    p.clocks = 150;
    p.hints = 99;
    p.kinder = 2;
    p.kinderType = SurpriseEggType::Egg1;
    p.kinderReward = "0,0,0,0,5,0";
  });
  Open(Drawn(". . g", {Plain(2)}));
  EXPECT_EQ(profile().clocks, 99);
  EXPECT_EQ(Rack(BombTypeCode::Undo).supply, 99);
  EXPECT_EQ(profile().hints, 99);
  EXPECT_EQ(profile().kinder, 1);
  EXPECT_EQ(Rack(BombTypeCode::SurpriseEgg).supply, 1);
}

TEST_F(OutcomeTest, ABoardStartsItsTutorialUntilTheLessonOfItsLevelIsDone) {
  const struct {
    int world, level;
    int undoneFlag;     // a veteran's flag that is cleared, or -1
    const char* event;  // none when empty
    bool isLesson;  // with the sound of a dialog, and on world 2 level 2 with the market's badge
  } cases[] = {
      {0, 4, -1, "Tutorial_1_5", false},
      {0, 0, -1, "", false},
      {0, 0, MessageFlag::FirstLessons, "Tutorial_1_1", true},
      {1, 1, -1, "", false},
      {1, 1, MessageFlag::BotArrived, "Tutorial_2_2", true},
      {0, 20, MessageFlag::BossIntroW01L21, "Tutorial_1_21", true},
  };
  for (const auto& [world, level, undoneFlag, event, isLesson] : cases) {
    const std::string name = fmt::format("world {} level {}", world + 1, level + 1);
    StartVeteran([&](Profile& p) {
      // Zero or above is an index into the flags, so -1 can stand for no change.
      if (undoneFlag >= 0) p.messagesStatus[undoneFlag] = 0;
    });
    // Drops the sounds of earlier rows, which would otherwise count as heard for this board.
    sounds.clear();
    Open(Drawn(". . g", {Plain(2)}), world, level);
    std::vector<std::string> tutorials;
    std::ranges::copy_if(events, std::back_inserter(tutorials),
                         [](const std::string& raised) { return raised.starts_with("Tutorial_"); });
    // `*event` reads the first character, which is zero for an empty name; such a row expects no
    // tutorial event at all.
    EXPECT_EQ(tutorials, *event ? std::vector<std::string>{event} : std::vector<std::string>{})
        << name;
    EXPECT_EQ(Heard("dialogstart"), isLesson) << name;
    if (world == 1) {
      EXPECT_EQ(std::ranges::count(NotificationController::instance->GetNotifications(),
                                   Notification{NotificationCategory::Market}),
                isLesson ? 1 : 0)
          << name;
    }
  }
}

TEST_F(OutcomeTest, QuestsCountTheCellsThatBecomeFree) {
  StartVeteran();
  profile().monthlyStoryIds = {QuestId::MonthlyDestroyTotal, QuestId::MonthlyDestroyBlack,
                               QuestId::MonthlyDestroyColored, QuestId::MonthlyGlimos};
  profile().monthlyStoryReward = "0,0,0,0,5,0";
  profile().monthlyStoryProgress.fill(0);
  // The targets lie far above what two throws can reach, so no quest completes and the raw counts
  // stay readable.
  profile().monthlyStoryTarget.fill(100);
  // The fields were changed in place, so listeners are told to take the profile up again before
  // the board opens.
  UserController::ProfileReplaced.Raise();
  Open(Drawn(". . . rr / . . . . / V . . o", {Plain(2), One(BombTypeCode::Red)}));
  Throw(BombTypeCode::Red, 1, 3);
  Throw(BombTypeCode::Plain, 1, 3);
  const Story& story = StoryController::instance->QuestsOf(kMonthlyStory);
  ASSERT_EQ(story.size(), 4);
  // The total has to be the sum of the other two, 10 = 1 + 9. The extra parentheses keep the
  // commas inside the braces from splitting the macro's arguments.
  EXPECT_THAT((std::array{story[0].questProgress, story[1].questProgress, story[2].questProgress}),
              ElementsAre(10, 1, 9));
}

TEST_F(OutcomeTest, TheWayBackFromAQuestIsKeptOnlyOnItsLevelAndDifficulty) {
  StartVeteran();
  StoryController::instance->ToggleStoryPanels(StoryMode::Daily);
  // Taken as a copy, so that its values stay put through the scene changes below.
  const Quest quest = StoryController::instance->QuestsOf(kDailyStory).at(0);
  const int world = QuestId::World(quest.questId);
  const int level = QuestId::Level(quest.questId);
  const int otherDifficulty =
      quest.questDifficulty == DifficultyCode::Hard ? DifficultyCode::Easy : DifficultyCode::Hard;
  // Jumps to the quest afresh on each call, so the key is there before every opening and one
  // result cannot influence the next.
  const auto keptAfterOpening = [this](int nextWorld, int nextLevel, int difficulty) {
    StoryController::instance->JumpToLevel();
    WaitForScene(SceneName::Board);
    EXPECT_TRUE(CheckedPrefs::HasKey(PrefKey::LevelBeforeJump));
    BoardPlay::OpenLevel(*this, nextWorld, nextLevel, difficulty);
    return CheckedPrefs::HasKey(PrefKey::LevelBeforeJump);
  };
  EXPECT_TRUE(keptAfterOpening(world, level, quest.questDifficulty));
  EXPECT_FALSE(keptAfterOpening(world, level, otherDifficulty));
  // Level and world are changed one at a time, each to 0, or to 1 where the quest is already on 0.
  EXPECT_FALSE(keptAfterOpening(world, level == 0 ? 1 : 0, quest.questDifficulty));
  EXPECT_FALSE(keptAfterOpening(world == 0 ? 1 : 0, level, quest.questDifficulty));
}

TEST_F(OutcomeTest, ALevelThatCannotBeLoadedLeadsBackToTheMap) {
  StartVeteran();
  // The count is one past the last valid index. World 0 has 21 levels, so index 21 does not exist
  // and the toast names it as level 22.
  profile().selectedLevel = Const::LEVELS_COUNT[0];
  GameController::ChangeScene(SceneName::Board);
  WaitUntil([this] { return ShowsText(Replace(Localize("Msg.LevelDamaged"), "{%Level%}", "22")); },
            "the toast");
  WaitForScene(SceneName::Level);
  EXPECT_EQ(profile().currentLives, Profile::kStartingLives);
}

TEST_F(OutcomeTest, TheUndoLessonRunsItsCourseAndGivesTheStocksBack) {
  StartVeteran([](Profile& p) {
    p.messagesStatus[MessageFlag::SpecialBombsLesson] = 0;
    p.hints = 4;
  });
  Open(Drawn(". o . o . o", {Plain(5)}), 0, 6);
  EXPECT_THAT(events, Contains("Tutorial_1_7"));
  // The board's own part of the lesson, with no script to lead the way.
  Get("TutorialSystem").Destroy();
  // During the lesson the rack shows the four hints while the profile holds none; they have to
  // come back when the level is left.
  EXPECT_EQ(profile().hints, 0);
  EXPECT_EQ(Rack(BombTypeCode::Hint).supply, 4);

  // Clears the opening events, since the list below must match exactly and in order.
  events.clear();
  Throw(BombTypeCode::Plain, 0, 0);
  Wait(0.3f);
  TapCell(0, 1);
  Wait(1);
  Throw(BombTypeCode::Plain, 0, 2);
  EXPECT_TRUE(Refuses(BombTypeCode::Plain, 0, 4));
  Throw(BombTypeCode::Undo, 0, 0);
  // Checked before the wait, because ElementsAre would reject any event that follows.
  EXPECT_THAT(events, ElementsAre("EventBombTapped", "L7S0", "PrePickupBomb", "PickupBomb", "L7S0",
                                  "L7S2", "EventBombTapped", "L7S3", "PrePickupBomb"));
  Wait(1);
  TapRack(BombTypeCode::Hint);
  EXPECT_TRUE(profile().IsMessageDisplayed(MessageFlag::SpecialBombsLesson));

  profile().selectedLevel = 7;
  // Leaving for the map is what returns the hints; the restart then shows that they were saved
  // too.
  GoTo(SceneName::Level);
  EXPECT_EQ(profile().hints, 4);
  Restart();
  EXPECT_EQ(profile().hints, 4);
}

}  // namespace
}  // namespace qv
