/*
 * Plays small levels through the board and checks what throws, modifiers, undo, time and hint
 * bombs do to the matrix, the racks and the player's stocks. Levels are drawn as text, rows split
 * by slashes, the last letter of a cell on top; a g left standing keeps a level from being won.
 * Throw returns once the bomb is down while Launch leaves it in the air, so their order decides
 * which moves overlap. A bomb going back to its rack takes longer still, hence the waits before
 * supplies are read. Landed moves pile up in stateDataList, which undo bombs shorten from the
 * newest end.
 */
#include "board/board_test.h"
#include "model/explosion.h"
#include "platform/random.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

using namespace BombTypeCode;
using testing::ElementsAre;
using testing::IsEmpty;

class ThrowTest : public BoardTest {
 protected:
  // Exactly the top layers are on show, and exactly the bare floor takes taps.
  static void ExpectTilesToMatchMatrix() {
    // Collects what is on show, cell by cell. A cell with two visible tiles gets two entries and
    // so cannot equal the single top it is compared with.
    BoardMatrix shown(matrix().rows(), matrix().cols(), {});
    for (const TileController* tile : play().tiles.boardTiles()) {
      if (tile->tileConstType == TileCode::FloorTile) {
        // Floor under an obstacle must not take taps, so its collider is on only at zero layers.
        EXPECT_EQ(tile->IsColliderEnabled(), matrix().Layers(tile->row, tile->column) == 0);
      } else if (tile->tileLevel > 0 && tile->object().activeSelf()) {
        // A tile that is part of a larger obstacle is recorded under its parent's type, which is
        // what the matrix holds in the covered cells.
        shown(tile->row, tile->column)
            .push_back((tile->parent ? tile->parent : tile)->tileConstType);
      }
    }
    BoardMatrix tops = matrix();
    // {Floor, A, B} becomes {B}, while a cell with a single entry becomes empty because nothing
    // stands on it.
    for (CellStack& cell : tops) cell = cell.size() > 1 ? CellStack{cell.back()} : CellStack{};
    EXPECT_EQ(shown, tops);
  }
};

// The plain rack starts with two bombs, so one is left after the throw, or two when Supply brings
// it back. The effect shows in the cells: Double reaches column 2 with strength 1, Angle takes the
// diagonal (1,1) and leaves (0,1), and Ghost and Fly clear column 2 past the d or # in column 1.
TEST_F(ThrowTest, EachModifierBendsOneBombAndIsThenSpent) {
  const struct {
    int modifier;
    const char* before;
    const char* after;
    int bombsLeft;
  } cases[] = {{Double, ". o o / . . . / . . g", ". . . / . . . / . . g", 1},
               {Angle, ". o . / . o . / . . g", ". o . / . . . / . . g", 1},
               {Supply, ". o . / . . . / . . g", ". . . / . . . / . . g", 2},
               {Ghost, ". d o / . . . / . . g", ". d . / . . . / . . g", 1},
               {Fly, ". # o / . . . / . . g", ". # . / . . . / . . g", 1}};
  for (const auto& [modifier, before, after, bombsLeft] : cases) {
    SCOPED_TRACE(before);
    // The o is two cells away for Ghost and Fly, so it takes strength 2 to be in range at all.
    const int strength = modifier == Ghost || modifier == Fly ? 2 : 1;
    Open(Drawn(before, {Plain(2, strength), {1, modifier, 2}}));
    Throw(modifier, 0, 0);
    // One modifier bomb is still in its rack, so this refusal comes from the first being armed
    // already.
    EXPECT_TRUE(Refuses(modifier, 0, 0));
    Throw(BombTypeCode::Plain, 0, 0, strength);
    // Gives the bomb that Supply sends back time to reach its rack before it is counted.
    Wait(1);
    EXPECT_EQ(matrix(), DrawnBoard(after));
    EXPECT_EQ(Rack(BombTypeCode::Plain, strength).supply, bombsLeft);
    EXPECT_FALSE(play().modifiers.Any());
  }
}

// AA is drawn in the lower left of the four cells it covers, so it fills rows 1 and 2 of columns 1
// and 2, two layers deep. The throws come from different sides, and the strength 2 ones run
// through two of its cells, yet a throw takes one layer only.
TEST_F(ThrowTest, ABigObstacleLosesOneLayerWhereverAndHoweverOftenItIsHit) {
  const struct {
    int row, col, strength;
  } throws[] = {{1, 0, 1}, {2, 0, 1}, {0, 2, 1}, {2, 3, 1}, {1, 0, 2}, {3, 2, 2}};
  for (const auto& [row, col, strength] : throws) {
    Open(Drawn(". . . . / . . . . / . AA . . / . . . g", {Plain(3, strength)}));
    Throw(BombTypeCode::Plain, row, col, strength);
    EXPECT_EQ(matrix(), DrawnBoard(". . . . / . A A . / . A A . / . . . g")) << row << col;
    // The plain rack still holds two bombs and stays selected, so if nothing flies it is the
    // covered cell that took no tap.
    TapCell(1, 2);
    EXPECT_FALSE(BoardController::instance->HasBombsInFlight());
    Throw(BombTypeCode::Plain, row, col, strength);
    // Only the g is left to count.
    EXPECT_EQ(Util::CountBoardObstacles(matrix()), 1);
    ExpectTilesToMatchMatrix();
  }
}

TEST_F(ThrowTest, RefusalsCostNothing) {
  StartVeteran([](Profile& p) { p.clocks = p.eggs = p.vitamins = p.hints = 3; });
  Level boss = Drawn(". o o / . . o", {Plain(5)});
  boss.hints = {qv::Hint(BombTypeCode::Plain, 1, 0, 0, 2)};
  Open(boss, 0, 20);

  TapCell(0, 0);
  EXPECT_TRUE(Heard("nothrow")) << "no rack is selected";
  EXPECT_TRUE(Refuses(BombTypeCode::Undo, 0, 0)) << "nothing to undo";
  EXPECT_TRUE(Refuses(BombTypeCode::Time, 0, 0)) << "no countdown";
  EXPECT_TRUE(Refuses(Win, 0, 0)) << "an unbeaten boss";
  EXPECT_TRUE(play().outcome.victory);

  Throw(BombTypeCode::Plain, 1, 0);
  EXPECT_TRUE(Refuses(BombTypeCode::Hint, 0, 0)) << "the game has begun";
  // Neither throw reaches an o, but both enter the history. A second undo is therefore refused
  // below with a move and a clock still to spare, purely because the first is in the air.
  Throw(BombTypeCode::Plain, 1, 0);
  Launch(BombTypeCode::Undo, 0, 0);
  EXPECT_TRUE(Refuses(BombTypeCode::Undo, 0, 0)) << "an undo bomb is flying";
  Wait(2);

  TapRack(BombTypeCode::Plain);
  ActiveBoard::instance->SetRackedLockedForRaycast(BombTypeCode::Plain, 1, true);
  EXPECT_TRUE(Refuses(BombTypeCode::Plain, 0, 0)) << "locked";
  ActiveBoard::instance->SetRackedLockedForRaycast(BombTypeCode::Plain, 1, false);
  profile().currentLives = 0;
  EXPECT_TRUE(Refuses(BombTypeCode::Plain, 0, 0)) << "no life";
  profile().currentLives = 1;
  ActiveBoard::instance->SetTimeExpired();
  EXPECT_TRUE(Refuses(BombTypeCode::Plain, 0, 0)) << "time is up";
}

TEST_F(ThrowTest, EachBombInTheAirIsCountedUntilItLands) {
  StartVeteran([](Profile& p) { p.clocks = 2; });
  Open(Drawn(". o . o . g", {Plain(3)}));
  Throw(BombTypeCode::Plain, 0, 0);
  Launch(BombTypeCode::Plain, 0, 2);
  Launch(BombTypeCode::Undo, 0, 4);
  ASSERT_EQ(play().bombGuids.size(), 2u);
  EXPECT_NE(play().bombGuids[0], play().bombGuids[1]);
  EXPECT_EQ(play().flyingClocks, 1);
  EXPECT_EQ(play().flyingEggs + play().flyingHints + play().flyingVitamins, 0);
  for (const int type : {BombTypeCode::Plain, BombTypeCode::Undo, BombTypeCode::Win}) {
    EXPECT_EQ(play().isThrowingItem[Rack(type).index], type != BombTypeCode::Win) << type;
  }
  // The second plain bomb lands first and clears column 3. The undo bomb then takes back that
  // newest move, so column 3 is restored while column 1 stays clear.
  Land();
  EXPECT_THAT(play().bombGuids, IsEmpty());
  EXPECT_EQ(play().flyingClocks, 0);
  EXPECT_FALSE(play().isThrowingItem[Rack(BombTypeCode::Undo).index]);
  EXPECT_EQ(matrix(), DrawnBoard(". . . o . g")) << "the second book is back";
}

// The plain supply goes from 2 to 1 with the first bomb on its way back, to 0 with the next tap,
// and to 1 again when the first arrives. The rack keeps its selection while it is empty.
TEST_F(ThrowTest, ARackThatWaitsForItsBombHasNoneToThrow) {
  Open(Drawn(". . . / . . g", {Plain(2), One(Supply), One(Red)}));
  Throw(Supply, 0, 0);
  Throw(BombTypeCode::Plain, 0, 0);
  TapCell(0, 0);
  // Drops the sounds of the earlier throws, so a nothrow heard below belongs to the next tap.
  sounds.clear();
  TapCell(0, 0);
  EXPECT_TRUE(Heard("nothrow"));
  Wait(1);
  EXPECT_EQ(Rack(BombTypeCode::Plain).supply, 1);
  EXPECT_EQ(play().racks.selected(), &Rack(BombTypeCode::Plain));
}

TEST_F(ThrowTest, ATimeBombFreezesTheClockUntilTheNextThrow) {
  StartVeteran([](Profile& p) { p.vitamins = 2; });
  Level timed = Drawn(". . o", {Plain(3)});
  timed.limitedTimeValue = 5;
  Open(timed);
  Throw(BombTypeCode::Time, 0, 0);
  EXPECT_EQ(profile().vitamins, 1);
  EXPECT_TRUE(Refuses(BombTypeCode::Time, 0, 0));
  // Twice the limit of 5 seconds, which would run out a clock that was not frozen. The plain throw
  // then stops short of the o in column 2, so the level stays open for the clock to end.
  Wait(10);
  Throw(BombTypeCode::Plain, 0, 0);
  EXPECT_FALSE(play().timeExpired);
  Wait(5);
  EXPECT_TRUE(play().timeExpired);
}

TEST_F(ThrowTest, OnlyTheLastBombDownEndsTheLevelWhateverItIs) {
  for (const int last : {BombTypeCode::Plain, Double, BombTypeCode::Time, SurpriseEgg}) {
    for (const bool clears : {true, false}) {
      SCOPED_TRACE(testing::Message() << last << (clears ? " wins" : " loses"));
      Level level = Drawn(clears ? ". r . ." : ". r . g", {One(Red)});
      // Special bombs come out of the player's stock and the others out of a rack of the level.
      if (!IsSpecial(last)) level.bombs.push_back(One(last));
      // A Time bomb is refused in a level without a countdown.
      level.limitedTimeValue = 60;
      StartVeteran([&](Profile& p) {
        // With these stocks at zero, the bomb under test is the last one there is. Lives are
        // refilled because throws are refused at zero.
        p.clocks = p.eggs = p.vitamins = p.kinder = 0;
        p.currentLives = Profile::kStartingLives;
        if (IsSpecial(last)) p.StockOf(last) = 1;
      });
      Open(level);
      Launch(Red, 0, 0);
      Wait(0.4f);
      Launch(last, 0, 0);
      Wait(0.4f);
      // Red alone decides the result, since it takes the r, but no dialog may open while a bomb is
      // flying.
      EXPECT_THAT(dialogs, IsEmpty());
      Land();
      EXPECT_THAT(dialogs, ElementsAre(clears ? DialogType::Victory : DialogType::Defeat));
    }
  }
}

// When Green lands, the racks are empty and the plain bomb is still returning. Judging by the
// racks alone would end the level there; defeat comes only after the returned bomb is thrown too,
// with the r cells still standing.
TEST_F(ThrowTest, ABombOnItsWayBackKeepsTheLevelAlive) {
  Open(Drawn(". oo . r . r", {Plain(1), One(Supply), One(Green)}));
  Throw(Supply, 0, 0);
  Launch(BombTypeCode::Plain, 0, 0);
  Wait(0.35f);
  Throw(Green, 0, 0);
  EXPECT_THAT(dialogs, IsEmpty());
  Throw(BombTypeCode::Plain, 0, 0);
  EXPECT_THAT(dialogs, ElementsAre(DialogType::Defeat));
}

// A modifier is a move of its own, so a plain throw under Supply takes two undo bombs. The first
// arms Supply again, the second puts it back in its rack.
TEST_F(ThrowTest, UndoTakesBackMovesNewestFirst) {
  StartVeteran([](Profile& p) { p.clocks = 2; });
  Open(Drawn(". roo . g", {Plain(1), One(Supply)}));
  Throw(Supply, 0, 0);
  Throw(BombTypeCode::Plain, 0, 0);
  Wait(1);

  Throw(BombTypeCode::Undo, 0, 0);
  Wait(1);
  EXPECT_EQ(matrix(), DrawnBoard(". roo . g"));
  EXPECT_EQ(Rack(BombTypeCode::Plain).supply, 1) << "it came back when it landed";
  EXPECT_TRUE(play().modifiers.isSupplyBombUsed);

  Throw(BombTypeCode::Undo, 0, 0);
  Wait(1);
  EXPECT_EQ(Rack(Supply).supply, 1);
  EXPECT_FALSE(play().modifiers.isSupplyBombUsed);
  EXPECT_EQ(profile().clocks, 0);
}

// The move keeps where its bomb came down, and the bomb goes back to its rack from there, wherever
// the undo bomb itself lands.
TEST_F(ThrowTest, AnUndoneBombFliesBackFromTheCellItWasThrownAt) {
  StartVeteran([](Profile& p) { p.clocks = 1; });
  Open(Drawn(". . . g", {Plain(1)}));
  Throw(BombTypeCode::Plain, 0, 2);
  const Vec2 thrownAt = play().tiles.WorldPosition({0, 2});
  ASSERT_EQ(play().stateDataList.size(), 1u);
  EXPECT_EQ(play().stateDataList.back().position(), thrownAt);

  std::vector<Vec2> comingBack;
  afterEachFrame = [&] {
    if (const Object* item = Find("DroppedItem")) comingBack.push_back(item->WorldPosition());
  };
  Throw(BombTypeCode::Undo, 0, 0);
  Wait(1);
  // The hook refers to the local vector, so it is cleared before the test returns.
  afterEachFrame = nullptr;
  ASSERT_THAT(comingBack, testing::Not(IsEmpty()));
  EXPECT_LT(Length(comingBack.front() - thrownAt), 0.01f);
  EXPECT_EQ(Rack(BombTypeCode::Plain).supply, 1);
}

TEST_F(ThrowTest, UndoingBombsThatOverlapASupplyModifierNeitherLosesNorDoublesAnything) {
  constexpr int kPlain = BombTypeCode::Plain;
  const auto undo = [this] {
    Throw(BombTypeCode::Undo, 0, 0);
    Wait(1);
    return std::tuple(Rack(kPlain).supply, Rack(Supply).supply, play().modifiers.isSupplyBombUsed);
  };
  StartVeteran([](Profile& p) { p.clocks = 9; });
  Open(Drawn(". ooo . g", {Plain(4), One(Supply)}));

  // Both are thrown while it is armed, and only the first comes back.
  Throw(Supply, 0, 0);
  // The plain count drops from 4 to 2, then rises to 3 as the first bomb comes back. Undoing the
  // second throw makes it 4; undoing the first adds none, as that bomb is back already, but arms
  // Supply again.
  Launch(kPlain, 0, 0);
  Throw(kPlain, 0, 0);
  Wait(1);
  EXPECT_EQ(Rack(kPlain).supply, 3);
  EXPECT_EQ(undo(), std::tuple(4, 0, false));
  EXPECT_EQ(undo(), std::tuple(4, 0, true));
  EXPECT_EQ(undo(), std::tuple(4, 1, false));

  // It is armed while the bomb is in the air, and still brings it back.
  Launch(kPlain, 0, 0);
  Throw(Supply, 0, 0);
  Wait(1);
  EXPECT_EQ(Rack(kPlain).supply, 4);
  undo();
  EXPECT_EQ(undo(), std::tuple(4, 1, false));
  EXPECT_EQ(matrix(), DrawnBoard(". ooo . g"));
}

TEST_F(ThrowTest, TheHistoryKeepsNinetyNineMoves) {
  Open(Drawn(". . g", {Plain(120)}));
  // Two moves more than the history holds, with 19 of the 120 bombs left.
  for (int i = 0; i < 101; ++i) Launch(BombTypeCode::Plain, 0, 0);
  Land();
  EXPECT_EQ(play().stateDataList.size(), 99);
}

TEST_F(ThrowTest, TilesAgreeWithTheMatrixAfterAnyRunOfThrowsAndUndos) {
  StartVeteran([](Profile& p) { p.clocks = 99; });
  std::vector<Bomb> bombs{{2, BombTypeCode::Plain, 60}, {2, Red, 60}, {2, Green, 60}};
  for (const int modifier : AllModifiers) bombs.emplace_back(1, modifier, 60);
  Open(
      Drawn(". d  .  . or . / . AA . #o do . / . . ~ . . . / RGR . . . gro . / . . . # # # / # # # "
            "# # #o",
            bombs));
  // Added after Open, so undo is in the draw without being a rack of the level. Three copies make
  // it come up more often.
  bombs.insert(bombs.end(), 3, One(BombTypeCode::Undo));

  // Entry i is the matrix from before move i, so this stays as long as stateDataList.
  std::vector<BoardMatrix> earlier;
  for (int turn = 0; turn < 150 && !play().outcome.isOver(); ++turn) {
    const Bomb& bomb = Random::Pick(bombs);
    const int row = Random::Range(0, 5);
    const int col = Random::Range(0, 6);
    const BoardMatrix before = matrix();
    Throw(bomb.bombtype, row, col, bomb.strength);
    // An undo that worked leaves the history one shorter than earlier, whose last entry is then
    // the board to expect.
    if (bomb.bombtype == BombTypeCode::Undo && play().stateDataList.size() + 1 == earlier.size() &&
        !play().stateDataList.empty()) {
      EXPECT_EQ(matrix(), earlier.back());
    }
    // A recorded move appends the board from before it, an undo cuts the last entry, and a refused
    // throw changes nothing.
    earlier.resize(play().stateDataList.size(), before);
    ExpectTilesToMatchMatrix();
    // Stops at the first turn that went wrong and names it, since failed expectations alone do not
    // end the test.
    ASSERT_FALSE(HasFailure()) << "turn " << turn;
  }
  // At least five of the 99 clocks must have been spent, so the run did include undos.
  EXPECT_LT(profile().clocks, 95);
}

TEST_F(ThrowTest, AHintBombPlaysTheNextMoveWhichARestartKeeps) {
  StartVeteran([](Profile& p) { p.hints = 5; });
  Level level = Drawn(". o . . r .", {Plain(1), One(Red)});
  level.hints = {qv::Hint(BombTypeCode::Plain, 1, 0, 0, 1), qv::Hint(Red, 1, 0, 5, 1)};
  Open(level);
  // The cell tapped here does not matter: the moves come from level.hints, Plain at column 0 and
  // then Red at column 5.
  Throw(BombTypeCode::Hint, 0, 2);
  Wait(0.6f);
  EXPECT_TRUE(Shows("TutorialBoardArrow"));
  TapRack(Red);
  TapCell(0, 3);
  EXPECT_EQ(play().racks.selected(), &Rack(BombTypeCode::Plain)) << "the script has the board";
  Wait(2);
  EXPECT_EQ(matrix(), DrawnBoard(". . . . r ."));
  EXPECT_FALSE(Shows("TutorialBoardArrow"));

  GoTo(SceneName::Board);
  EXPECT_EQ(matrix(), DrawnBoard(". . . . r ."));
  Throw(BombTypeCode::Hint, 0, 2);
  Wait(2.5f);
  EXPECT_THAT(dialogs, ElementsAre(DialogType::Victory));
  EXPECT_EQ(ActiveBoard::instance->GetActiveHintBombsNumber(), 1) << "the last move never counts";

  ActiveBoard::instance->DeleteHintBombsNumber();
  WaitForScene(SceneName::Board);
  EXPECT_EQ(matrix(), level.GetBoard());
}

TEST_F(ThrowTest, AHintWhoseRackIsMissingIsAnErrorThatHoldsNothingUp) {
  StartVeteran([](Profile& p) { p.hints = 1; });
  Level level = Drawn(". o . g", {Plain(2)});
  level.hints = {qv::Hint(Red, 1, 0, 1, 1)};
  Open(level);
  // Declared before the capture that writes to it, so it outlives the capture.
  std::vector<std::string> errors;
  const LogCapture capture([&](LogLevel severity, std::string_view line) {
    if (severity == LogLevel::Error) errors.emplace_back(line);
  });
  Throw(BombTypeCode::Hint, 0, 2);
  Wait(0.1f);
  EXPECT_THAT(errors, ElementsAre("Rack not found!!!"));
  EXPECT_FALSE(Shows("TutorialBoardArrow"));
  Throw(BombTypeCode::Plain, 0, 0);
  EXPECT_EQ(matrix(), DrawnBoard(". . . g"));
}

}  // namespace
}  // namespace qv
