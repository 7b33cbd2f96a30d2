/*
 * Hands bombs and Glimos out one unit at a time from a coroutine, while a list keeps what each
 * running payout still owes. A unit leaves its debt just before it is credited, so Settle can stop
 * the coroutines on pause or quit and credit the rest without paying a unit twice. Both paths end
 * in Credit, which chooses between the Glimos balance, the board's racks and the profile's stocks.
 */
#include "progression/calendar/reward_payout.h"

#include <algorithm>

#include "engine/application.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/quests/story_controller.h"
#include "shell/active_board.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr float kSecondsBetweenBombs = 0.1f;

void PickUp(ActiveBoard& board, int bombType, int storyMode) {
  switch (bombType) {
    case BombTypeCode::Hint:
      return board.AddAndPickupHintBomb(storyMode);
    case BombTypeCode::Undo:
      return board.AddAndPickupUndoBomb(storyMode);
    case BombTypeCode::Time:
      return board.AddAndPickupTimeBomb(storyMode);
    case BombTypeCode::Win:
      return board.AddAndPickupWinBomb(storyMode);
  }
}

}  // namespace

void RewardPayout::OnEnable() {
  Listen(Application::Quitting, [this] { Settle(); });
  Listen(Application::Paused, [this](bool paused) {
    if (paused) Settle();
  });
}

void RewardPayout::Pay(int type, int amount, int storyMode) {
  StartRoutine(PayInUnits({type, amount, storyMode}));
}

Routine RewardPayout::PayInUnits(Debt owed) {
  // A list keeps this iterator valid across the waits, while other payouts add and erase entries
  // of their own.
  const auto debt = debts_.insert(debts_.end(), owed);
  const bool glimos = owed.type == BombTypeCode::Glimos;
  // Off the board there is nothing to see of a bomb, so they all come together.
  while (debt->amount > 0 && (glimos || ActiveBoard::instance)) {
    // Three bombs go out about 0.1 seconds apart. If the game pauses after the second, the entry
    // holds 1 and Settle credits just that one.
    --debt->amount;
    Credit({owed.type, 1, owed.storyMode});
    if (glimos) {
      if (ActiveBoard::instance) ActiveBoard::instance->AddAndPickupGlimo();
      co_await NextFrame{};
    } else {
      co_await Seconds{kSecondsBetweenBombs};
    }
  }
  // Bombs left over when the board went away are credited together here; after a full run the
  // amount is 0.
  Credit(*debt);
  debts_.erase(debt);
  UserController::SaveInQueue();
}

void RewardPayout::Settle() {
  // The routines stop first, since a suspended payout holds an iterator into the list that is
  // cleared below.
  StopAllRoutines();
  for (const Debt& debt : debts_) Credit(debt);
  if (!debts_.empty()) UserController::SaveInQueue();
  debts_.clear();
  if (ActiveBoard::instance) ActiveBoard::instance->CreditWhatIsOwed();
}

void RewardPayout::Credit(Debt debt) {
  Profile& profile = *GameVariables::instance;
  if (debt.type == BombTypeCode::Glimos) {
    AddCapped(profile.glimos, debt.amount);
    OptionsController::instance->UpdateGlimosValue(debt.amount, debt.storyMode);
  } else if (ActiveBoard* board = ActiveBoard::instance) {
    // The racks write their supplies over the stocks, so a bomb must go through its rack, and
    // what a full rack cannot take is lost.
    const int delivered = std::min(debt.amount, ActiveBoard::kMostInARack);
    for (int i = 0; i < delivered; ++i) PickUp(*board, debt.type, debt.storyMode);
  } else {
    AddCapped(profile.StockOf(debt.type), debt.amount);
    if (debt.storyMode != StoryMode::Monthly) {
      StoryController::instance->UpdateQuest(QuestId::MonthlySpecialBombsCollect, debt.amount);
    }
    OptionsController::instance->UpdateGlimosValue();
  }
}

}  // namespace qv
