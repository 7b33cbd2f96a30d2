// Random small boards, played by random taps: whenever the board has settled, either the player can
// still throw something that acts on the board, or the level has ended in its dialog. No board is
// left that nothing can change and nothing ends.
#include <random>

#include "board/board_test.h"
#include "shell/dialogs/panels_controller.h"

namespace qv {
namespace {

namespace Bombs = BombTypeCode;

constexpr int kBoards = 150;
constexpr int kTapsPerBoard = 16;
constexpr int kBossWorld = 0, kBossLevel = 20;

class DeadEndTest : public BoardTest {
 protected:
  int Roll(int least, int most) { return std::uniform_int_distribution(least, most)(dice_); }
  bool Chance(int percent) { return Roll(1, 100) <= percent; }
  template <typename T>
  const T& PickOne(const std::vector<T>& choices) {
    return choices.at(Roll(0, static_cast<int>(choices.size()) - 1));
  }

  std::string RandomDrawing() {
    const std::vector<std::string> cells{".", ".", ".", "#", "o", "o", "oo", "r", "g"};
    const int rows = Roll(1, 3);
    const int cols = Roll(2, 4);
    std::vector<std::string> drawn(rows * cols);
    for (std::string& cell : drawn) cell = PickOne(cells);
    // Somewhere to throw at, and something to hit.
    const int free = Roll(0, rows * cols - 1);
    drawn[free] = ".";
    std::string& obstacle = drawn[(free + Roll(1, rows * cols - 1)) % (rows * cols)];
    if (obstacle == "." || obstacle == "#") obstacle = "o";
    std::string drawing;
    for (int at = 0; at < rows * cols; ++at) {
      if (at > 0) drawing += at % cols == 0 ? " / " : " ";
      drawing += drawn[at];
    }
    return drawing;
  }

  std::vector<Bomb> RandomRacks() {
    std::vector<Bomb> bombs;
    for (int n = Roll(1, 2); n > 0; --n) {
      bombs.emplace_back(Roll(1, 3), PickOne(std::vector{Bombs::Plain, Bombs::Red, Bombs::Green}),
                         Roll(1, 2));
    }
    std::vector<int> modifiers(std::begin(Bombs::AllModifiers), std::end(Bombs::AllModifiers));
    std::ranges::shuffle(modifiers, dice_);
    for (int n = Roll(0, 2); n > 0; --n) bombs.emplace_back(1, modifiers[n], Roll(1, 2));
    return bombs;
  }

  // What the player sees that may still act on the board: a colour bomb, an undo with a move to
  // take back, a win bomb that the level lets through.
  bool HasWayOn() const {
    return std::ranges::any_of(play().racks.ammoRackControllers(), [this](const Racks& pair) {
      const AmmoRackController& rack = *pair.ammoRack;
      if (rack.supply < 1) return false;
      if (rack.type == Bombs::Undo) return !play().stateDataList.empty();
      if (rack.type == Bombs::Win) return !boss_;
      return Bombs::IsColorBomb(rack.type);
    });
  }

  std::vector<Coords> FreeCells() const {
    std::vector<Coords> free;
    for (int row = 0; row < matrix().rows(); ++row) {
      for (int col = 0; col < matrix().cols(); ++col) {
        if (matrix()(row, col).size() == 1 && matrix().Ground(row, col) == TileCode::Floor) {
          free.push_back({row, col});
        }
      }
    }
    return free;
  }

  Coords CellOf(const DroppedItemController& item) const {
    const Vec2 at = item.object().WorldPosition();
    const std::vector<Coords> cells = FreeCells();
    return *std::ranges::min_element(
        cells, {}, [&](Coords cell) { return Length(play().tiles.WorldPosition(cell) - at); });
  }

  // Any rack with a bomb, whether the rules let it throw or not, at any free cell.
  void ThrowSomething() {
    std::vector<const AmmoRackController*> loaded;
    for (const Racks& pair : play().racks.ammoRackControllers()) {
      if (pair.ammoRack->supply > 0) loaded.push_back(pair.ammoRack);
    }
    // A throw at an item would pick it up first, which is a move of its own.
    std::vector<Coords> free = FreeCells();
    for (const DroppedItemController* item : play().pickups.droppedItemsOverall()) {
      std::erase(free, CellOf(*item));
    }
    if (loaded.empty() || free.empty()) return;
    const AmmoRackController& rack = *PickOne(loaded);
    const Coords cell = PickOne(free);
    trace_ += fmt::format(" throw {}x{} at ({},{});", rack.type, rack.strength, cell.row, cell.col);
    // Luck that is kind to drops, so that there are items to tap.
    profile().extraDropChance = 100;
    BoardPlay::Launch(*this, rack.type, rack.strength, cell.row, cell.col);
  }

  void TapSomething() {
    const auto& items = play().pickups.droppedItemsOverall();
    if (!items.empty() && Chance(70)) {
      const Coords cell = CellOf(*PickOne(items));
      trace_ += fmt::format(" tap the item at ({},{});", cell.row, cell.col);
      ++itemsTapped_;
      return TapCell(cell.row, cell.col);
    }
    ThrowSomething();
    // Now and then a second one while the first is in the air.
    if (Chance(25)) {
      Wait(0.2f);
      try {
        ThrowSomething();
      } catch (const std::runtime_error&) {
        // The first may have ended the level while the player went for the second rack.
        if (!PanelsController::instance->panelAnimatingOrInScreen) throw;
        trace_ += " the level ended first;";
      }
    }
  }

  void Settle() {
    const auto settled = [] {
      return !BoardController::instance->HasBombsInFlight() &&
             std::ranges::none_of(play().racks.ammoRackControllers(), [](const Racks& pair) {
               return play().pickups.isPickingItem(*pair.ammoRack);
             });
    };
    WaitUntil(settled, "the board to settle");
    Wait(1);
  }

  bool HasEnded() const {
    const int shown = PanelsController::instance->openedDialogType;
    return PanelsController::instance->panelAnimatingOrInScreen &&
           (shown == DialogType::Victory || shown == DialogType::Defeat);
  }

  std::mt19937 dice_{19};
  bool boss_ = false;
  std::string trace_;
  int itemsTapped_ = 0;
};

TEST_F(DeadEndTest, EverySettledBoardHasAWayOnOrHasEnded) {
  int ended = 0, lost = 0, undoable = 0;
  for (int board = 0; board < kBoards; ++board) {
    boss_ = Chance(25);
    const std::string drawing = RandomDrawing();
    const std::vector<Bomb> bombs = RandomRacks();
    StartVeteran([&](Profile& p) {
      p.currentLives = Profile::kStartingLives;
      p.clocks = Roll(0, 3);
      p.eggs = Roll(0, 1);
      p.vitamins = Roll(0, 1);
      p.hints = Roll(0, 1);
      // No egg is left from the board before to hatch in a dialog of its own.
      p.kinder = 0;
      p.kinderType = SurpriseEggType::None;
      p.levelStatus[kBossWorld][kBossLevel] = LevelStatus::Open;
    });
    trace_ = fmt::format("board {} \"{}\"{} racks", board, drawing, boss_ ? " (boss)" : "");
    for (const Bomb& bomb : bombs)
      trace_ += fmt::format(" {}x{}x{}", bomb.bombtype, bomb.strength, bomb.supply);
    trace_ += fmt::format(", {} undo, {} win:", profile().clocks, profile().eggs);

    int lostWithAWayOn = 0;
    const Subscription toDefeat = ActiveBoard::GameCompleted.Subscribe([&](int dialog) {
      if (dialog == DialogType::Defeat && HasWayOn()) ++lostWithAWayOn;
    });
    Open(Drawn(drawing, bombs), boss_ ? kBossWorld : 0, boss_ ? kBossLevel : kPlainLevel);
    for (int tap = 0; tap <= kTapsPerBoard && !HasEnded(); ++tap) {
      if (tap > 0) TapSomething();
      Settle();
      if (!play().stateDataList.empty()) ++undoable;
      ASSERT_TRUE(HasEnded() || HasWayOn()) << trace_;
    }
    EXPECT_EQ(lostWithAWayOn, 0) << trace_;
    ended += HasEnded();
    lost += HasEnded() && PanelsController::instance->openedDialogType == DialogType::Defeat;
  }
  // The boards are worth their time: most end, in both ways, with moves to undo and items tapped
  // on the way.
  EXPECT_GT(ended, kBoards / 2);
  EXPECT_GT(lost, kBoards / 5);
  EXPECT_LT(lost, ended);
  EXPECT_GT(undoable, kBoards);
  EXPECT_GT(itemsTapped_, kBoards / 20);
}

}  // namespace
}  // namespace qv
