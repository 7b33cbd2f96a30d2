/*
 * Carries a thrown bomb from take-off to its effect. landBombOnTile marks the flight, waits,
 * clears the marks and hands over to Land, which picks the effect by type. A colour bomb goes on
 * through the explosion, the quests, the drops and the record of the move; a stock bomb pays its
 * style bonus and then acts. The snapshot travels along by value and gathers the state before the
 * move until RecordMove takes it.
 */
#include "board/landing.h"

#include "board/drops.h"
#include "board/play.h"
#include "board/throw.h"
#include "model/explosion.h"
#include "model/game_variables.h"
#include "platform/log.h"
#include "platform/random.h"
#include "progression/quests/story_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

// What a special bomb pays while the mascot wears the right item in that slot.
struct StyleBonus {
  int bombType;
  int slot;
  // Both ends can be paid: PayStyleBonus adds one to the upper end, which Range leaves out, so a
  // win bomb pays 12 to 16.
  int least, most;
  const char* name;
};
constexpr StyleBonus kStyleBonuses[] = {{BombTypeCode::Undo, ShopCategory::Beard, 3, 5, "CLOCK"},
                                        {BombTypeCode::Hint, ShopCategory::Hat, 3, 5, "Hint"},
                                        {BombTypeCode::Time, ShopCategory::Glasses, 3, 5, "Time"},
                                        {BombTypeCode::Win, ShopCategory::Weapon, 12, 16, "Win"}};

void PayStyleBonus(Play& play, int bombType, Coords cell) {
  // Each stock bomb needs a row in the table, since the search is taken to succeed.
  const StyleBonus& bonus = *std::ranges::find(kStyleBonuses, bombType, &StyleBonus::bombType);
  const Abilities abilities = GameVariables::instance->EquippedAbilities();
  if (abilities[bonus.slot] != StyleItemAbility::SpecialBombGlimos) return;
  const int amount = Random::Range(bonus.least, bonus.most + 1);
  LogInfo("{} Reward: {}", bonus.name, amount);
  play.pickups.RewardGlimosFromBomb(amount, cell);
}

// Counts cells, not layers: a freed plain layer of area 4 and a freed coloured one of area 1
// advance the plain, coloured and total quests by 4, 1 and 5.
void AdvanceQuests(const std::vector<BrokenLayer>& broken) {
  int plain = 0;
  int colored = 0;
  for (const BrokenLayer& layer : broken) {
    if (!layer.freedCell) continue;
    (Util::GetTileColor(layer.tileCode) == TileCode::NoColor ? plain : colored) += layer.area;
  }
  const auto advance = [](int daily, int monthly, int cells) {
    if (cells == 0) return;
    StoryController::instance->UpdateQuest(daily, cells);
    StoryController::instance->UpdateQuest(monthly, cells);
  };
  advance(QuestId::DailyDestroyBlack, QuestId::MonthlyDestroyBlack, plain);
  advance(QuestId::DailyDestroyColored, QuestId::MonthlyDestroyColored, colored);
  advance(QuestId::DailyDestroyTotal, QuestId::MonthlyDestroyTotal, plain + colored);
}

// The move is not recorded yet, so isGameLost is told to count an undo bomb in stock as a way on.
// A landing that clears the board or loses the level drops nothing.
bool MayDrop(const Play& play) {
  return !play.hintBombs.hintPlaying() && !play.outcome.isGameLost(/*moveToRecord=*/true) &&
         !play.isEdited() && Util::CountBoardObstacles(play.tiles.boardMatrix()) > 0;
}

// What the explosion broke advances the quests and may drop items, and the move is recorded.
void UpdateBoard(Play& play, const std::vector<BrokenLayer>& broken, StateData snapshot) {
  if (!play.isEdited()) AdvanceQuests(broken);
  // The drops go into the snapshot before it is moved away, so that they are recorded with the
  // move that made them.
  if (MayDrop(play)) snapshot.previousDroppedItems = RollDrops(play, broken);
  RecordMove(play, std::move(snapshot));
}

void LandColorBomb(Play& play, int type, int strength, StateData snapshot) {
  const Coords cell = snapshot.cell();
  // Has to be taken before Explode changes the board.
  snapshot.previousBoardMatrix = play.tiles.boardMatrix();
  const auto broken = play.tiles.Explode(cell, strength, type, play.modifiers);

  snapshot.bombCameBack = play.modifiers.isSupplyBombUsed;
  // The bomb must be on its way back before UpdateBoard runs, or isGameLost could find no bomb
  // left and stop the drops.
  if (snapshot.bombCameBack) {
    play.pickups.ReturnBomb({snapshot.previousRack, snapshot.previousMiniRack}, cell,
                            snapshot.position());
  }
  UpdateBoard(play, broken, std::move(snapshot));

  play.lessons.OnColorBombLanded();
  // The modifiers are cleared last, because Explode and the supply check above both read them.
  if (play.modifiers.Any()) play.SetModifiers({});
}

void LandStockBomb(Play& play, int type, Coords cell) {
  PayStyleBonus(play, type, cell);
  switch (type) {
    case BombTypeCode::Undo:
      Undo(play);
      break;
    case BombTypeCode::Win:
      play.outcome.WinByBomb();
      break;
    case BombTypeCode::Time:
      OptionsController::instance->FreezeTime();
      break;
    default:
      play.hintBombs.Use();
  }
  StoryController::instance->UpdateQuest(QuestId::DailyUseSpecialBombs);
}

void Land(Play& play, int type, int strength, StateData snapshot) {
  const Coords cell = snapshot.cell();
  // Stands before the test for a finished level, so an egg is still handled after a win.
  if (type == BombTypeCode::SurpriseEgg) {
    OptionsController::instance->ShowKinderButtonDelayed();
    play.pickups.ThrowEggAway(cell);
  } else if (play.outcome.isOver()) {
    // A win bomb came down first, and has left nothing to hit.
  } else if (BombTypeCode::IsStockBomb(type)) {
    LandStockBomb(play, type, cell);
  } else if (BombTypeCode::IsModifier(type)) {
    RecordMove(play, std::move(snapshot));
  } else {
    LandColorBomb(play, type, strength, std::move(snapshot));
  }
}

}  // namespace

Routine landBombOnTile(Play* play, StateData snapshot) {
  // As they are when the bomb sets off.
  const AmmoRackController& rack = *snapshot.previousRack;
  const int type = rack.type;
  const int strength = rack.strength;
  const int guid = play->NewBombGuid();
  play->bombGuids.push_back(guid);
  play->isThrowingItem[rack.index] = true;
  co_await kFlightTime;
  play->isThrowingItem[rack.index] = false;
  // A type without a counter gives a null member pointer, and nothing is counted down.
  if (int Play::*counter = Play::FlyingCounter(type)) --(play->*counter);
  // The guid goes before Land and the test is requested after it, so the last of several bombs to
  // land finds the list empty and RunDueTest can act.
  std::erase(play->bombGuids, guid);

  Land(*play, type, strength, std::move(snapshot));
  play->UpdateRackTextColors();
  // An undo, a modifier or a special bomb may have taken the last way on as well.
  play->outcome.RequestTest();
}

}  // namespace qv
