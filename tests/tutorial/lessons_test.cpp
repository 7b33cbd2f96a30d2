/*
 * Plays the lessons built into the game's levels and checks that they can be followed, left, lost
 * and finished without harm to the game. Most tests start from the Veteran profile, clear the flag
 * of a lesson so that it is offered again, and open its level through Open. LessonPlay then takes
 * the part of an obedient player, answering dialogues and making the moves asked for, while
 * BoardPlay throws bombs of the test's own choosing. Worlds, levels, rows and columns count from
 * zero in the code; only the printed level names count from one.
 */
#include "board/pieces/board_background_controller.h"
#include "board/pieces/tile_controller.h"
#include "driver/board_play.h"
#include "driver/lesson_play.h"
#include "engine/localization.h"
#include "game_test.h"
#include "model/level_catalogue.h"
#include "progression/rewards/unified_ad_controller.h"
#include "shell/game_controller.h"
#include "shell/top_bar/options_controller.h"
#include "tutorial/event_manager.h"
#include "tutorial/save_point.h"

namespace qv {
namespace {

using testing::HasSubstr;
using testing::Not;

// Asks the catalogue about each level in turn, so a lesson added there joins the tests that loop
// over this list. Levels without a tutorial flag are left out, and the order is by world, then by
// level.
std::vector<FlaggedLevel> LessonLevels() {
  std::vector<FlaggedLevel> levels;
  for (int world = 0; world < Const::WORLDS_COUNT_FOR_DATA_REF; ++world) {
    for (int level = 0; level < Const::LEVELS_COUNT[world]; ++level) {
      if (const auto flag = LevelCatalogue::BoardTutorialFlag(world, level))
        levels.push_back({world, level, *flag});
    }
  }
  return levels;
}

class Lessons : public GameTest {
 protected:
  void Open(int world, int level, int difficulty = DifficultyCode::Easy) {
    // The lives go back to a new profile's number at each opening, so tests that open level after
    // level do not depend on how many are left.
    profile().currentLives = Profile().currentLives;
    profile().kinderDontAutoOpen = true;
    BoardPlay::OpenLevel(*this, world, level, difficulty);
  }
};

class LessonsOn : public Lessons, public testing::WithParamInterface<int> {};

TEST_P(LessonsOn, CanBeLeftAtEveryStepAndThenFinished) {
  // The first three levels share their flag with the fourth, whose lesson sets it.
  const auto setsItsFlag = [](const FlaggedLevel& lesson) {
    return lesson.world > 0 || lesson.level >= 3;
  };
  StartAs(Profiles::Veteran);
  for (const FlaggedLevel& lesson : LessonLevels()) {
    SCOPED_TRACE(fmt::format("level {}-{}", lesson.world + 1, lesson.level + 1));
    // Each pass leaves the lesson one step later than the pass before. A lesson of three steps is
    // left after 0, 1, 2 and 3 of them; the pass that asks for 4 gets only 3 and ends the loop.
    for (int steps = 0;; ++steps) {
      profile().messagesStatus.at(lesson.flag) = 0;
      Open(lesson.world, lesson.level, GetParam());
      LessonPlay::Followed followed;
      int taken = 0;
      while (taken < steps && LessonPlay::FollowOnce(*this, followed)) ++taken;
      GoTo(SceneName::Level);
      // A lesson may block racks, stop time or turn off special bombs while it runs. Leaving it at
      // any step must undo all of this, or the next level would inherit it.
      ASSERT_FALSE(OptionsController::instance->RacksBlockingEnabled);
      ASSERT_EQ(Time::Scale(), 1);
      ASSERT_TRUE(profile().specialBombsEnabled);
      // Removes what is stored for this level under difficulty, world and level, so that the next
      // pass does not build on the one just left.
      CheckedPrefs::DeleteKey(fmt::format("{}_{}_{}", GetParam(), lesson.world, lesson.level));
      if (taken < steps) break;
    }

    profile().messagesStatus.at(lesson.flag) = 0;
    Open(lesson.world, lesson.level, GetParam());
    EXPECT_FALSE(LessonPlay::PlayLevel(*this).lines.empty());
    WaitUntil([this] { return Shows("VictoryPanel"); }, "the victory");
    EXPECT_EQ(profile().IsMessageDisplayed(lesson.flag), setsItsFlag(lesson));
    // Set by hand because the first three levels do not set it themselves; otherwise the flag
    // would still be clear while lessons with other flags are played.
    GameController::SetMessageDisplayed(lesson.flag);
  }
}

INSTANTIATE_TEST_SUITE_P(Difficulty, LessonsOn, testing::ValuesIn(DifficultyCode::All));

TEST_F(Lessons, BotGivesHisGiftOnceHoweverSoonThePlayerLeaves) {
  StartAs([](Profile& fresh) {
    Profiles::Veteran(fresh);
    fresh.messagesStatus[MessageFlag::BotArrived] = 0;
  });
  Open(1, 1);
  LessonPlay::Answer(*this);
  // Opened again after a single answer, which is before the gift is due, so nothing may have been
  // paid yet.
  Open(1, 1);
  EXPECT_EQ(profile().glimos, 0);
  while (!profile().IsMessageDisplayed(MessageFlag::BotArrived)) {
    LessonPlay::Answer(*this);
    Frames(2);
  }
  // Restarts as soon as the flag is seen set. If the flag were saved without the gift, the player
  // would lose it for good, and if the gift were saved without the flag, it would be paid twice.
  Restart();
  const int gift = profile().glimos;
  EXPECT_GE(gift, 245);
  profile().calendarDontAutoOpen = true;
  Open(1, 1);
  Wait(3);
  EXPECT_FALSE(LessonPlay::IsAsking(*this));
  EXPECT_EQ(profile().glimos, gift);
}

TEST_F(Lessons, BotPaysJustTheGlimosHeSpeaksOf) {
  StartAs([](Profile& fresh) {
    Profiles::Veteran(fresh);
    fresh.messagesStatus[MessageFlag::BotArrived] = 0;
    fresh.glimos = 0;
  });
  Open(1, 1);
  LessonPlay::Followed followed;
  // Bot.4 names the amount and Bot.5 comes after it, so once Bot.5 was heard the gift is on its
  // way. FollowOnce returns false when there is nothing left to follow, which ends the test
  // instead of looping for ever.
  while (std::ranges::find(followed.lines, Localize("Lesson.Bot.5")) == followed.lines.end()) {
    ASSERT_TRUE(LessonPlay::FollowOnce(*this, followed)) << "TV never spoke";
  }
  Wait(6);
  const std::string words = Localize("Lesson.Bot.4");
  // The amount is read out of the sentence itself: parsing starts at the first digit and stops at
  // the first character that is not one, so "take 250 now" would give 250. The profile starts with
  // 0 glimos, so its total must equal this number.
  const std::size_t amount = words.find_first_of("0123456789");
  ASSERT_NE(amount, std::string::npos) << words;
  EXPECT_EQ(profile().glimos, std::stoi(words.substr(amount))) << words;
}

TEST_F(Lessons, TheUndoLessonSurvivesAPlayerWhoRunsAhead) {
  StartAs([](Profile& fresh) {
    Profiles::Veteran(fresh);
    fresh.messagesStatus[MessageFlag::SpecialBombsLesson] = 0;
  });
  Open(0, 6);
  LessonPlay::Answer(*this);
  Wait(0.5f);
  // These two moves come from the player and not from the lesson. Whatever they do to the board,
  // the lesson must still find its way to the victory.
  BoardPlay::Throw(*this, BombTypeCode::Plain, 1, 4, 3);
  BoardPlay::TapCell(*this, 1, 1);
  LessonPlay::PlayLevel(*this);
  WaitFor("VictoryPanel");
}

// A bomb thrown where the lesson does not lead it would leave the lesson with a board it no longer
// fits, and a level that cannot be won any more.
TEST_F(Lessons, ALedBombGoesOnlyWhereTheLessonLeadsIt) {
  const FlaggedLevel lesson{1, 16, *LevelCatalogue::BoardTutorialFlag(1, 16)};
  StartAs([&](Profile& fresh) {
    Profiles::Veteran(fresh);
    fresh.messagesStatus[lesson.flag] = 0;
  });
  Open(lesson.world, lesson.level, DifficultyCode::Normal);
  LessonPlay::Answer(*this);
  WaitUntil([this] { return LessonPlay::Line(*this) == Localize("Lesson.Hidden.Tip"); },
            "the lesson asking for a plain bomb");
  // A reference, so plain.supply is read afresh after each throw, whereas supply keeps the count
  // from before the first one.
  const AmmoRackController& plain =
      *BoardPlay::Current().racks.GetRackByType(BombTypeCode::Plain, 1);
  const int supply = plain.supply;
  BoardPlay::Throw(*this, BombTypeCode::Plain, 1, 2, 4);
  // Leaves time for a throw to take effect; checked at once, an unchanged supply would prove
  // nothing.
  Wait(1.5f);
  EXPECT_EQ(plain.supply, supply) << "thrown elsewhere";
  EXPECT_EQ(LessonPlay::Line(*this), Localize("Lesson.Hidden.Tip"));

  BoardPlay::TapCell(*this, 3, 2);
  WaitUntil([this] { return LessonPlay::Line(*this) == Localize("Lesson.Hidden.Done"); },
            "the lesson going on");
  EXPECT_EQ(plain.supply, supply - 1);
  LessonPlay::Follow(*this);
  // The rest of the level, as the player is left to play it.
  BoardPlay::Throw(*this, BombTypeCode::Plain, 1, 3, 6);
  BoardPlay::Throw(*this, BombTypeCode::Green, 1, 5, 6);
  BoardPlay::Throw(*this, BombTypeCode::Plain, 1, 2, 4);
  BoardPlay::Throw(*this, BombTypeCode::Red, 1, 2, 4);
  WaitFor("VictoryPanel");
}

// The moves that the floor shows, by their cells.
std::vector<Hint> Tinted() {
  std::vector<Hint> tinted;
  for (const TileController* tile : BoardPlay::Current().tiles.boardTiles()) {
    // Walls and other tiles carry no tint, and a tile without a sprite has no background to ask.
    if (tile->tileConstType != TileCode::FloorTile || !tile->tileSprite()) continue;
    const int bomb = tile->tileSprite()->Get<BoardBackgroundController>()->hintTileBomb();
    // Zero stands for no hint on this tile. Only the bomb type and the cell are filled in, so
    // these entries must be compared by those fields, as sameCell does below, and not as whole
    // hints.
    if (bomb != 0) tinted.emplace_back(bomb, 0, tile->row, tile->column, 0);
  }
  return tinted;
}

// A lesson that leads a move of the solution leads the one that the floor shows, wherever the
// floor shows any. A move outside the solution is one of the lesson's own, such as a blunder to
// take back.
TEST_F(Lessons, LeadTheMoveThatTheFloorShows) {
  StartAs(Profiles::Veteran);
  const auto sameCell = [](const Hint& a, const Hint& b) {
    return a.bombType == b.bombType && a.row == b.row && a.col == b.col;
  };
  for (const FlaggedLevel& lesson : LessonLevels()) {
    if (lesson.world > 1) continue;
    for (const int difficulty : DifficultyCode::All) {
      SCOPED_TRACE(
          fmt::format("level {}-{} on {}", lesson.world + 1, lesson.level + 1, difficulty));
      profile().messagesStatus.at(lesson.flag) = 0;
      Open(lesson.world, lesson.level, difficulty);
      const std::vector<Hint> solution = BoardController::instance->currentLevelObject().hints;
      LessonPlay::Followed followed;
      std::size_t seen = 0;
      // The floor is read before each step, because the throw made in that step changes what it
      // shows. The increment also runs after a continue, so the reading stays fresh through steps
      // that only talk.
      for (std::vector<Hint> tinted = Tinted(); LessonPlay::FollowOnce(*this, followed);
           tinted = Tinted()) {
        // No new throw means that this step was only an answer or some other action.
        if (followed.throws.size() == seen) continue;
        seen = followed.throws.size();
        const Hint& led = followed.throws.back();
        const auto isLed = [&](const Hint& move) { return sameCell(move, led); };
        // Nothing to compare when the floor shows no move, or when the led move is not part of the
        // solution.
        if (tinted.empty() || std::ranges::none_of(solution, isLed)) continue;
        EXPECT_TRUE(std::ranges::any_of(tinted, isLed))
            << "led " << led.bombType << " at " << led.row << "," << led.col << ", the floor shows "
            << tinted.front().bombType << " at " << tinted.front().row << "," << tinted.front().col;
      }
      GoTo(SceneName::Level);
      CheckedPrefs::DeleteKey(fmt::format("{}_{}_{}", difficulty, lesson.world, lesson.level));
    }
    GameController::SetMessageDisplayed(lesson.flag);
  }
}

int ObstacleLayers(const BoardMatrix& board) {
  int layers = 0;
  for (int row = 0; row < board.rows(); ++row) {
    // The lowest entry of a cell is not counted, so a cell with three entries adds 2 and one with
    // a single entry adds 0. The signed size keeps the subtraction from wrapping round.
    for (int col = 0; col < board.cols(); ++col) layers += std::ssize(board(row, col)) - 1;
  }
  return layers;
}

// The lesson calls the throw that it asks for a blunder, and then takes it back.
TEST_F(Lessons, TheUndoLessonsBlunderIsAWastedBomb) {
  StartAs([](Profile& fresh) {
    Profiles::Veteran(fresh);
    fresh.messagesStatus[MessageFlag::SpecialBombsLesson] = 0;
  });
  Open(0, 6);
  LessonPlay::Followed followed;
  while (LessonPlay::Line(*this) != Localize("Lesson.Undo.Blunder")) {
    ASSERT_TRUE(LessonPlay::FollowOnce(*this, followed)) << "no blunder was asked for";
  }
  // Counted with the blunder asked for but not yet made, so the next step is the throw itself.
  const int before = ObstacleLayers(BoardPlay::Current().tiles.boardMatrix());
  ASSERT_TRUE(LessonPlay::FollowOnce(*this, followed));
  // Before the landing the count would be unchanged whatever the bomb does.
  BoardPlay::WaitForLanding(*this);
  EXPECT_EQ(ObstacleLayers(BoardPlay::Current().tiles.boardMatrix()), before);
  WaitUntil([this] { return LessonPlay::Line(*this) == Localize("Lesson.Undo.Use"); },
            "the lesson going on");
}

// Stricter than Shows: an arrow can be present and active while its alpha is 0. The arrival test
// uses the two together to tell an arrow that waits for its turn from one that is missing.
bool InSight(const Driver& driver, std::string_view arrow) {
  const Object* found = driver.Find(arrow);
  return found && found->alpha > 0;
}

TEST_F(Lessons, BotsArrivalPointsAtOneThingAtATime) {
  StartAs([](Profile& fresh) {
    Profiles::Veteran(fresh);
    // With the three button flags cleared as well, all three buttons still want their arrows, so
    // they have to take turns.
    for (const int flag : {MessageFlag::BotArrived, MessageFlag::AdButtonUsed,
                           MessageFlag::StoriesButtonUsed, MessageFlag::ExtractorButtonUsed})
      fresh.messagesStatus[flag] = 0;
  });
  Open(1, 1);
  while (LessonPlay::Line(*this) != Localize("Lesson.Bot.Pick")) LessonPlay::Answer(*this);
  Frames(2);
  EXPECT_TRUE(InSight(*this, "TutorialBoardArrow"));
  for (const char* waiting : {"AdArrow", "LongStoryArrow", "ExtractorArrow"}) {
    EXPECT_TRUE(Shows(waiting)) << waiting;
    EXPECT_FALSE(InSight(*this, waiting)) << waiting;
  }

  LessonPlay::Followed followed;
  while (LessonPlay::Line(*this) == Localize("Lesson.Bot.Pick")) {
    ASSERT_TRUE(LessonPlay::FollowOnce(*this, followed)) << "the drops ran out";
  }
  Frames(2);
  EXPECT_FALSE(Shows("TutorialBoardArrow"));
  // TV speaks last, so its button is pointed at first; each of the others waits for its turn, on
  // this board and after a restart, until the button before it has been used.
  const std::vector<std::string> inTurn{"AdArrow", "LongStoryArrow", "ExtractorArrow"};
  const auto expectInSight = [&](std::string_view seen) {
    for (const std::string& arrow : inTurn)
      EXPECT_EQ(InSight(*this, arrow), arrow == seen) << seen << ": " << arrow;
  };
  expectInSight("AdArrow");
  GoTo(SceneName::Level);
  Open(1, 1);
  Frames(2);
  expectInSight("AdArrow");
  // Opening the panel and closing it counts as using the button, and the turn passes to the next
  // arrow.
  Tap("AdButtonScroll");
  Wait(1);
  Tap("ClosePanelButton");
  Wait(1);
  expectInSight("LongStoryArrow");
  EXPECT_TRUE(Shows("ExtractorArrow"));
}

TEST_F(Lessons, ALessonLostHalfWayIsOfferedAgain) {
  StartAs([](Profile& fresh) {
    Profiles::Veteran(fresh);
    fresh.messagesStatus[MessageFlag::FirstLessons] = 0;
  });
  Open(0, 2);
  const std::string opening = LessonPlay::Answer(*this);
  Wait(0.5f);
  // Taken once, before the first wrong throw. Each cell is tried at most once, from the top left,
  // row by row: on a board nine columns wide, cell 13 is row 1, column 4.
  const BoardMatrix board = BoardPlay::Current().tiles.boardMatrix();
  for (int cell = 0; !BoardPlay::Current().outcome.isOver(); ++cell) {
    const int row = cell / board.cols();
    const int col = cell % board.cols();
    ASSERT_LT(row, board.rows()) << "no wrong cell to throw at";
    // Row 4, column 4 is left out because it is not a wrong cell here: throwing there would help
    // instead of wasting the bomb.
    if (board.IsFree(row, col) && (row != 4 || col != 4))
      BoardPlay::Throw(*this, BombTypeCode::Plain, 3, row, col);
  }
  WaitFor("DefeatPanel");
  Wait(1);
  EXPECT_EQ(LessonPlay::Line(*this), "");
  EXPECT_FALSE(Shows("TutorialBoardArrow"));

  Tap("RetryButton");
  WaitForScene(SceneName::Board);
  // The retry must begin with the same line as the first attempt, so the lesson starts over and
  // does not resume half way.
  EXPECT_EQ(LessonPlay::PlayLevel(*this).lines.front(), opening);
  WaitFor("VictoryPanel");
}

// Over a whole bob of the raised bomb, at every step of every lesson.
TEST_F(Lessons, ATipLeavesTheCellsAndTheRaisedBombInSight) {
  StartAs(Profiles::Veteran);
  int tipsSeen = 0;
  // A set, because the same overlap is found again on frame after frame and should be reported
  // once for each line.
  std::set<std::string> covered;
  const auto check = [&](const FlaggedLevel& lesson) {
    const Object* canvas = Find("TutorialCanvas");
    const Object* tip = canvas ? canvas->Find("Tip") : nullptr;
    if (!tip || !tip->activeInHierarchy()) return;
    ++tipsSeen;
    const Rect sheet = tip->ScreenRect();
    const auto note = [&](std::string_view what) {
      covered.insert(fmt::format("{}-{} {}: {}", lesson.world + 1, lesson.level + 1, what,
                                 LessonPlay::Line(*this)));
    };
    // The boards of the first world leave room below them; a taller one reaches the tip's band.
    if (lesson.world == 0 && sheet.Overlaps(ActiveBoard::instance->CellsOnScreen())) note("cells");
    const AmmoRackController* rack = BoardPlay::Current().racks.selected();
    // No rack may be selected, and then there is no raised bomb to cover.
    if (rack && sheet.Overlaps(rack->object().Find("Bomb/Picture")->ScreenRect())) note("bomb");
  };
  for (const FlaggedLevel& lesson : LessonLevels()) {
    profile().messagesStatus.at(lesson.flag) = 0;
    Open(lesson.world, lesson.level);
    LessonPlay::Followed followed;
    // The state before the first step is checked too, and each step taken is followed by another
    // 75 frames of checks before the next.
    do {
      for (int frame = 0; frame < 75; ++frame) {
        check(lesson);
        Frames();
      }
    } while (LessonPlay::FollowOnce(*this, followed));
    GameController::SetMessageDisplayed(lesson.flag);
  }
  // Without this the test would also pass if the tip could no longer be found under its name.
  EXPECT_GT(tipsSeen, 0);
  EXPECT_THAT(covered, testing::IsEmpty());
}

TEST_F(Lessons, TheHintLessonSaysTheMoveIsMadeOnceItIs) {
  StartAs([](Profile& fresh) {
    Profiles::Veteran(fresh);
    fresh.messagesStatus[MessageFlag::HintBombLesson] = 0;
  });
  Open(0, 13);
  const std::string done = Localize("Lesson.Hint.Done");
  const std::size_t moves = BoardPlay::Current().hintBombs.hints.size();
  bool said = false;
  // Looks at the state on the very frame on which the line first appears; a check after Follow
  // would come too late to see a line that was early. The board may be absent on some frames,
  // hence the test of its instance.
  afterEachFrame = [&] {
    if (said || !ActiveBoard::instance || LessonPlay::Line(*this) != done) return;
    said = true;
    EXPECT_FALSE(BoardPlay::Current().hintBombs.hintPlaying());
    // The hint that was played must already be off the list, so a list of five would be down to
    // four.
    EXPECT_EQ(BoardPlay::Current().hintBombs.hints.size(), moves - 1);
  };
  LessonPlay::Follow(*this);
  Wait(4);
  // The function refers to local variables of this test and must be gone before they are. The
  // check below it then makes sure that the line was said at all.
  afterEachFrame = nullptr;
  EXPECT_TRUE(said);
}

TEST_F(Lessons, ResettingHintsAsksFirst) {
  StartAs([](Profile& fresh) {
    Profiles::Veteran(fresh);
    fresh.hints = 1;
  });
  Open(2, 4, DifficultyCode::Hard);
  const Hint free = BoardPlay::Current().hintBombs.hints.front();
  BoardPlay::Throw(*this, BombTypeCode::Hint, 1, free.row, free.col);
  Wait(3);
  // Refusal comes first, since it must leave the one hint bomb in place for the second round,
  // where consent removes it.
  for (const bool willing : {false, true}) {
    OptionsController::instance->ShowDeleteHintBombs();
    LessonPlay::Answer(*this, willing);
    Wait(2);
    EXPECT_EQ(ActiveBoard::instance->GetActiveHintBombsNumber(), willing ? 0 : 1);
    EXPECT_FALSE(LessonPlay::IsAsking(*this));
  }
}

TEST_F(Lessons, TheTelevisionOffersTheRewardsWhereverItIsAskedFor) {
  StartAs(Profiles::Veteran);
  for (const char* scene : {SceneName::World, SceneName::Level, SceneName::Shop,
                            SceneName::Developer, SceneName::Board}) {
    SCOPED_TRACE(scene);
    if (scene == SceneName::Board) {
      Open(1, 9);
    } else {
      GoTo(scene);
    }
    // Declining first shows that the panel stays away; accepting then brings it in. It is hidden
    // again below, so the next scene starts without it.
    for (const bool willing : {false, true}) {
      EventManager::TriggerEvent(TutorialEventName::SeeAd);
      EXPECT_EQ(LessonPlay::Answer(*this, willing), Localize("Confirm.SeeAd"));
      Wait(1);
      EXPECT_EQ(UnifiedAdController::instance->adPanelIn, willing);
    }
    UnifiedAdController::instance->HideAdPanel();
    Wait(1);
  }
}

// The fixture reports each text that overflows or lacks a glyph.
class DialoguesIn : public Lessons, public testing::WithParamInterface<const char*> {};

TEST_P(DialoguesIn, AllFitTheirBoxes) {
  // Set before the game starts, so that the whole run, first screen included, is in this language.
  options.systemLanguage = GetParam();
  StartAs(Profiles::Veteran);
  for (const char* scene : {SceneName::World, SceneName::Level, SceneName::Board, SceneName::Shop,
                            SceneName::Developer}) {
    GoTo(scene);
    SavePoint& savePoint = *Get("TutorialSystem").Get<SavePoint>();
    // Long values on purpose: a box that holds these also holds shorter ones.
    savePoint.SetVariable("PlayerName", "Maximiliane W.");
    savePoint.SetVariable("Item", "Mighty Moon Mallet of Luck");
    savePoint.SetVariable("Count", 28);
    savePoint.SetVariable("Price", 1000);
    int shown = 0;
    for (const auto& node : savePoint.graph.nodes) {
      auto* step = dynamic_cast<StepNode*>(node.get());
      // Nodes that are not steps, and steps that say nothing, have no dialogue to show.
      if (!step || step->dialogue.selectedDialogueID() == 0) continue;
      // Shown directly and not by playing the graph, so lines on branches that a normal run would
      // miss are measured as well.
      step->dialogue.SetActive(savePoint, true);
      Frames();
      AuditTexts();
      // A brace left in the line means a placeholder that no variable filled.
      EXPECT_THAT(LessonPlay::Line(*this), Not(HasSubstr("{")));
      step->dialogue.SetActive(savePoint, false);
      ++shown;
    }
    EXPECT_GT(shown, 0) << scene;
  }
}

// Each language runs as a test of its own; one that is not in this list is not checked.
INSTANTIATE_TEST_SUITE_P(Language, DialoguesIn,
                         testing::Values("en", "de", "es", "fr", "pt", "ro", "ru"));

}  // namespace
}  // namespace qv
