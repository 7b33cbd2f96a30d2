/*
 * Holds the state of the board's lessons and turns what happens in play into tutorial events.
 * TriggerTutorial may move the special bomb stocks into backup fields of the profile, and
 * RestoreStocks moves them back. In between, the handlers for taps, throws, landings and pickups
 * advance four flags that track the undo lesson. Message flags tell whether a lesson has already
 * been given.
 */
#include "board/lessons.h"

#include <fmt/core.h>

#include "board/board_arrows.h"
#include "board/play.h"
#include "model/game_variables.h"
#include "model/level_catalogue.h"
#include "platform/log.h"
#include "progression/calendar/calendar_controller.h"
#include "shell/audio_controller.h"
#include "shell/game_controller.h"
#include "shell/top_bar/options_controller.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

// Levels of the first world, counted from 0.
constexpr int kLastRackLesson = 2;
constexpr int kUndoLesson = 6;

struct FreeBombLesson {
  int bombType;
  int level;
  int flag;
  Coords cell;
};
// With levels counted from 0, the row for level 10 belongs to the event Tutorial_1_11.
constexpr FreeBombLesson kFreeBombLessons[] = {
    {BombTypeCode::Time, 10, MessageFlag::TimeBombLesson, {1, 4}},
    {BombTypeCode::Hint, 13, MessageFlag::HintBombLesson, {6, 4}},
    {BombTypeCode::Win, 18, MessageFlag::WinBombLesson, {6, 4}}};

constexpr Coords kFreeGlimoCells[] = {{3, 1}, {3, 4}, {5, 4}, {6, 2}, {7, 1}};
constexpr int kWelcomeGlimos = 245;

struct Backup {
  int bombType;
  int KeptFields::*field;
};
// A type without a row here keeps its stock during the first levels, and KeepGrantedBomb ignores
// it.
constexpr Backup kBackups[] = {{BombTypeCode::Undo, &KeptFields::clocksBackup},
                               {BombTypeCode::Win, &KeptFields::eggsBackup},
                               {BombTypeCode::Time, &KeptFields::vitaminsBackup},
                               {BombTypeCode::Hint, &KeptFields::hintsBackup},
                               {BombTypeCode::SurpriseEgg, &KeptFields::kinderBackup}};

bool IsDone(int flag) { return GameController::IsMessageDisplayed(flag); }

// Null outside the first world, even when the level number matches a row.
const FreeBombLesson* FreeBombLessonOf(const Play& play) {
  const auto* lesson = std::ranges::find(kFreeBombLessons, play.level, &FreeBombLesson::level);
  return play.world == 0 && lesson != std::end(kFreeBombLessons) ? lesson : nullptr;
}

// Holds on the second level of the second world, until BotArrived is set.
bool InMarketLesson(const Play& play) {
  return play.world == 1 && play.level == 1 && !IsDone(MessageFlag::BotArrived);
}

}  // namespace

void Lessons::TriggerTutorial() {
  play_.pickups.canPickup = true;
  OptionsController::instance->SetBlockingPanelTutorialBottom(false);
  play_.parts.arrows.HideTutorialCanvasArrow();
  Profile& profile = *GameVariables::instance;
  // Remembered instead of worked out again later: the lesson's flag may be set during play, and
  // the stocks must still come back.
  stocksSetAside_ =
      play_.world == 0 && play_.level <= kUndoLesson && !IsDone(MessageFlag::SpecialBombsLesson);
  profile.specialBombsEnabled = !stocksSetAside_;
  if (stocksSetAside_) {
    for (const auto& [type, field] : kBackups) {
      // A second run before RestoreStocks would put the emptied stocks over the backups, so the
      // two have to alternate.
      profile.*field = std::exchange(profile.StockOf(type), 0);
    }
  }

  const std::optional<int> flag = LevelCatalogue::BoardTutorialFlag(play_.world, play_.level);
  if (flag && IsDone(*flag)) return;
  if (InMarketLesson(play_)) GameController::AppendMarketNotification();
  // Level 6 of world 0 raises Tutorial_1_7. A level without a flag has its event raised on every
  // call, since nothing marks it as done.
  EventManager::TriggerEvent(fmt::format("Tutorial_{}_{}", play_.world + 1, play_.level + 1));
  if (flag) AudioController::DialogStart();
}

void Lessons::RestoreStocks() {
  if (!std::exchange(stocksSetAside_, false)) return;
  Profile& profile = *GameVariables::instance;
  for (const auto& [type, field] : kBackups) {
    // Replaces the stock instead of adding to it: a backup of 3 that KeepGrantedBomb has raised to
    // 4 gives 4, whatever the stock holds by then.
    profile.StockOf(type) = std::exchange(profile.*field, 0);
  }
  profile.specialBombsEnabled = true;
}

void Lessons::KeepGrantedBomb(int bombType) {
  for (const auto& [type, field] : kBackups) {
    if (stocksSetAside_ && type == bombType) ++(GameVariables::instance->*field);
  }
}

void Lessons::SetTutorialSpecialConditions() {
  // All four flags get one value: true on the undo level once its lesson is done, false otherwise.
  tutorialSpecialBombs_BombDropped = tutorialSpecialBombs_BombPicked =
      tutorialSpecialBombs_BlackBombThrown = tutorialSpecialBombs_ClockBombUsed =
          IsOnUndoLevel() && IsDone(MessageFlag::SpecialBombsLesson);
}

bool Lessons::IsOnUndoLevel() const { return play_.world == 0 && play_.level == kUndoLesson; }

bool Lessons::IsLessonAhead() const {
  if (LevelCatalogue::FindBoss(play_.world, play_.level)) return false;
  const std::optional<int> flag = LevelCatalogue::BoardTutorialFlag(play_.world, play_.level);
  return flag && !IsDone(*flag);
}

bool Lessons::InUndoLesson() const {
  return IsOnUndoLevel() && !IsDone(MessageFlag::SpecialBombsLesson);
}

// Uses up the lesson's single drop: the first call in the lesson returns the undo bomb, and later
// ones return an empty pool. Outside the lesson the flag stays untouched, because the test comes
// before the exchange. RollDrops gets here only after a won roll on a freed cell, so the drop is
// not spent where nothing could fall.
std::vector<int> Lessons::TakeLessonPool() {
  std::vector<int> pool;
  if (InUndoLesson() && !std::exchange(tutorialSpecialBombs_BombDropped, true)) {
    pool.push_back(BombTypeCode::Undo);
  }
  LogInfo("Item Pool Count Undo:{}", pool.size());
  if (InUndoLesson() && tutorialSpecialBombs_BombPicked) {
    pool.clear();
    LogInfo("Item Pool Count Undo after:{}", pool.size());
  }
  return pool;
}

void Lessons::OnRackTapped() {
  const bool teachesRacks = play_.world == 0 && play_.level >= 0 && play_.level <= kLastRackLesson;
  if (teachesRacks || IsOnUndoLevel())
    EventManager::TriggerEvent(TutorialEventName::EventBombTapped);
  // The lesson is marked done at the first rack tap after the undo has landed, not at the landing
  // itself. Until then InUndoLesson stays true.
  if (IsOnUndoLevel() && tutorialSpecialBombs_ClockBombUsed) {
    GameController::SetMessageDisplayed(MessageFlag::SpecialBombsLesson);
  }
}

void Lessons::OnThrowAttempt(AmmoRackController& rack) {
  if (!InUndoLesson() || rack.type != BombTypeCode::Plain) return;
  const bool isSecond = std::exchange(tutorialSpecialBombs_BlackBombThrown, true);
  // The first plain throw passes, and a second attempt before the undo bomb has been used locks
  // the rack. OnPickupLanded starts this count again.
  if (isSecond && !tutorialSpecialBombs_ClockBombUsed) rack.rackLockedForRaycast = true;
}

// UpdateBoard has rolled the drops by now, so the landing that drops the undo bomb already raises
// L7S0. Once the bomb has been picked up, L7S2 follows it.
void Lessons::OnColorBombLanded() {
  if (!InUndoLesson()) return;
  if (tutorialSpecialBombs_BombDropped) EventManager::TriggerEvent(TutorialEventName::L7S0);
  if (tutorialSpecialBombs_BombPicked) EventManager::TriggerEvent(TutorialEventName::L7S2);
}

void Lessons::OnUndoLanded() {
  if (!InUndoLesson() || !tutorialSpecialBombs_BombDropped) return;
  EventManager::TriggerEvent(TutorialEventName::L7S3);
  tutorialSpecialBombs_ClockBombUsed = true;
}

void Lessons::OnPickupStarted() {
  if (InUndoLesson() || FreeBombLessonOf(play_))
    EventManager::TriggerEvent(TutorialEventName::PrePickupBomb);
}

void Lessons::OnPickupLanded() {
  if (InUndoLesson()) {
    tutorialSpecialBombs_BombPicked = true;
    tutorialSpecialBombs_BlackBombThrown = false;
  } else if (const FreeBombLesson* lesson = FreeBombLessonOf(play_)) {
    // The pickup completes the lesson, and AddFreeBomb then offers no second bomb.
    GameController::SetMessageDisplayed(lesson->flag);
  } else {
    return;
  }
  EventManager::TriggerEvent(TutorialEventName::PickupBomb);
}

void Lessons::AddFreeBomb(int bombType) {
  const FreeBombLesson* lesson = FreeBombLessonOf(play_);
  if (!lesson || lesson->bombType != bombType || IsDone(lesson->flag)) return;
  play_.pickups.Offer(play_.racks.getSpecialRacks(bombType), lesson->cell);
}

void Lessons::AddFreeGlimos() {
  if (!InMarketLesson(play_)) return;
  OptionsController::instance->RefillAllLives();
  for (const Coords cell : kFreeGlimoCells) {
    play_.pickups.Drop({&play_.racks.dummyGlimosRack(), &play_.racks.dummyGlimosMiniRack()}, cell);
  }
  CalendarController::instance->RewardGlimos(kWelcomeGlimos);
  OptionsController::instance->EnabledWhenBotArrives();
  play_.parts.arrows.ShowAdButton(true, true);
}

}  // namespace qv
