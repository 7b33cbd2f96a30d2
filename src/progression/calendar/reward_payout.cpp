#include "progression/calendar/reward_payout.h"

#include "engine/application.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/quests/story_controller.h"
#include "shell/active_board.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr float kSecondsBetweenBombs = 0.1f;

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
  const auto debt = debts_.insert(debts_.end(), owed);
  while (debt->amount > 0) {
    ActiveBoard* board = ActiveBoard::instance;
    if (owed.type == BombTypeCode::Glimos) {
      --debt->amount;
      Credit({owed.type, 1, owed.storyMode});
      if (board) board->AddAndPickupGlimo();
      co_await NextFrame{};
    } else if (board) {
      --debt->amount;
      board->AddAndPickupBomb(owed.type, owed.storyMode);
      co_await Seconds{kSecondsBetweenBombs};
    } else {
      Credit({owed.type, std::exchange(debt->amount, 0), owed.storyMode});
    }
  }
  debts_.erase(debt);
  UserController::SaveInQueue();
}

void RewardPayout::Settle() {
  if (debts_.empty()) return;
  StopAllRoutines();
  for (const Debt& debt : std::exchange(debts_, {})) Credit(debt);
  UserController::SaveInQueue();
}

void RewardPayout::Credit(Debt debt) {
  Profile& profile = *GameVariables::instance;
  if (debt.type == BombTypeCode::Glimos) {
    profile.glimos += debt.amount;
    OptionsController::instance->UpdateGlimosValue(debt.amount, debt.storyMode);
    return;
  }
  profile.StockOf(debt.type) += debt.amount;
  if (debt.storyMode != StoryMode::Monthly) {
    StoryController::instance->UpdateQuest(QuestId::MonthlySpecialBombsCollect, debt.amount);
  }
  OptionsController::instance->UpdateGlimosValue();
}

}  // namespace qv
