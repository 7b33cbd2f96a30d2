/*
 * Runs two clocks over the profile's lives: one gives lives back after a wait, the other ends a
 * window of unlimited lives. Each clock is a timestamp in the profile plus a routine that compares
 * it with the present once a second and ends when its check returns false. As the timestamps are
 * saved, time spent with the game closed counts too, and the first check after loading catches up
 * on it. Changes to the lives go through the profile and are queued for saving, and listeners hear
 * of them through UpdateValues.
 */
#include "progression/lives_manager.h"

#include <algorithm>

#include "model/game_variables.h"
#include "model/user_controller.h"
#include "platform/log.h"
#include "progression/lives_rules.h"
#include "shell/dialogs/panels_controller.h"

namespace qv {
namespace {

GameVariables& Vars() { return *GameVariables::instance; }

bool LivesIntroduced() { return Vars().IsMessageDisplayed(MessageFlag::BotArrived); }

// The cleared text reads back as a moment in 1970, so an unlimited window counts as over and a
// regeneration timer as long overdue.
void ClearTimestamp(std::string& timestamp) {
  timestamp = LivesRules::kNoTimestamp;
  UserController::SaveInQueue();
}

void PulseProfileDialog() {
  PanelsController* panels = PanelsController::instance;
  if (panels && panels->panelAnimatingOrInScreen &&
      panels->openedDialogType == DialogType::Profile) {
    panels->AnimatePulse();
  }
}

}  // namespace

void LivesManager::OnEnable() {
  Listen(PanelEvents::DataLoaded, [this] { StartAfterDataLoad(); });
}

int LivesManager::getMaxNumberOfLives() const {
  return LivesRules::MaxLives(Vars().EquippedAbilities(), Vars().extraLives,
                              Vars().IsExtractorActive());
}

int LivesManager::getMaxNumberOfShopLives() const {
  return LivesRules::MaxLives(Vars().TryOnAbilities(), Vars().extraLives,
                              Vars().IsExtractorActive());
}

int LivesManager::Get_REFILL_LIFE_SECONDS() const {
  return LivesRules::RefillSeconds(Vars().EquippedAbilities(), Vars().IsExtractorActive());
}

int LivesManager::Get_REFILL_LIFE_SECONDS_SHOP() const {
  return LivesRules::RefillSeconds(Vars().TryOnAbilities(), Vars().IsExtractorActive());
}

int LivesManager::MissingLives() const {
  return std::max(0, getMaxNumberOfLives() - Vars().currentLives);
}

double LivesManager::getCurrentTimeInSeconds() const { return DateTime::Now().UnixSeconds(); }

double LivesManager::getRefillSecondsLeft() const {
  return LivesRules::ReadTimestamp(Vars().regenerationTimestamp) - getCurrentTimeInSeconds();
}

double LivesManager::getUnlimitedSecondsLeft() const {
  return LivesRules::ReadTimestamp(Vars().unlimitedTimestamp) - getCurrentTimeInSeconds();
}

double LivesManager::getFullRefillSecondsLeft() const {
  const int missing = MissingLives();
  // The life in progress needs the rest of its wait and the others a whole interval each: 3
  // missing, 100 seconds left and an interval of 899 give 100 + 2 * 899 = 1898.
  return missing == 0 ? 0 : getRefillSecondsLeft() + (missing - 1.0) * Get_REFILL_LIFE_SECONDS();
}

bool LivesManager::canLoseLife() const { return Vars().currentLives > 0 && !isUnlimitedLives(); }
bool LivesManager::canRefillLives() const { return MissingLives() > 0 && !isUnlimitedLives(); }

bool LivesManager::canGetExtraLifeSlot() const {
  return Vars().extraLives < LivesRules::kMaxExtraLifeSlots;
}

// Until the lives have been introduced, a level may be started even with none left.
bool LivesManager::canPlay() const {
  return isUnlimitedLives() || Vars().currentLives > 0 || !LivesIntroduced();
}

void LivesManager::loseOneLife() {
  if (Vars().currentLives <= 0) return;
  --Vars().currentLives;
  UserController::SaveInQueue();
  // The wait starts with the first missing life. Going from 1 missing to 2 must not restart a
  // countdown that is already under way.
  if (MissingLives() != 1) return;
  setLifeRegenerationTimer();
  StartCheck(regenerationCheck_, &LivesManager::checkRegenerationTime);
}

void LivesManager::refillOneLife() { refillXLives(1); }

void LivesManager::refillXLives(int livesToAdd) {
  const int added = std::min(livesToAdd, MissingLives());
  if (added <= 0) return;
  Vars().currentLives += added;
  UserController::SaveInQueue();
  // A life granted early restarts the wait in full. When the life was due by the clock,
  // checkRegenerationTime overwrites this with what is left of the current interval.
  if (MissingLives() > 0) setLifeRegenerationTimer();
}

void LivesManager::getUnlimitedLives() {
  if (isUnlimitedLives()) return;
  refillAllLives();
  // The window is opened before its check starts, because a check that finds none open ends its
  // routine.
  setUnlimitedTimer();
  StartCheck(unlimitedCheck_, &LivesManager::checkUnlimitedTime);
}

void LivesManager::getExtraLifeSlot() {
  // The slot has to count before the refill, which fills up to the new maximum.
  ++Vars().extraLives;
  UserController::SaveInQueue();
  refillAllLives();
  updateUserInterface();
}

void LivesManager::ResetLives() {
  Vars().currentLives = Profile::kStartingLives;
  Vars().extraLives = 0;
  ClearTimestamp(Vars().regenerationTimestamp);
  ClearTimestamp(Vars().unlimitedTimestamp);
}

void LivesManager::setUnlimitedTimer() {
  Vars().unlimitedTimestamp =
      LivesRules::WriteTimestamp(getCurrentTimeInSeconds() + LivesRules::kUnlimitedSeconds);
  UserController::SaveInQueue();
}

void LivesManager::setLifeRegenerationTimer(int seconds) {
  Vars().regenerationTimestamp = LivesRules::WriteTimestamp(getCurrentTimeInSeconds() + seconds);
  UserController::SaveInQueue();
}

void LivesManager::StartAfterDataLoad() {
  if (MissingLives() == 0) {
    // None missing can also mean too many, for instance when the maximum has dropped since the
    // lives were earned; the surplus goes here.
    Vars().currentLives = getMaxNumberOfLives();
    CancelInvoked();
    ClearTimestamp(Vars().regenerationTimestamp);
  } else {
    StartCheck(regenerationCheck_, &LivesManager::checkRegenerationTime);
  }
  if (isUnlimitedLives()) StartCheck(unlimitedCheck_, &LivesManager::checkUnlimitedTime);
  updateUserInterface();
}

void LivesManager::RestartRegeneration() {
  // A player who was full has no timer set. The check would take that for one long overdue and
  // fill the new places at once, so a whole interval is set first.
  setLifeRegenerationTimer();
  StartAfterDataLoad();
}

void LivesManager::CancelInvoked() { StopRoutine(regenerationCheck_); }

void LivesManager::StartCheck(RoutineId& id, Check check) {
  // A routine that is still running is left alone, so repeated calls do not stack up checks.
  if (!IsRoutineRunning(id)) id = StartRoutine(EverySecond(check));
}

Routine LivesManager::EverySecond(Check check) {
  while ((this->*check)()) co_await Seconds{1};
}

bool LivesManager::checkRegenerationTime() {
  PulseProfileDialog();
  if (const double left = getRefillSecondsLeft(); left <= 0) {
    const auto overdue = static_cast<std::int64_t>(static_cast<float>(-left));
    const int interval = Get_REFILL_LIFE_SECONDS();
    // With an interval of 899 and a timer 2000 seconds overdue, 2000 / 899 + 1 = 3 lives have come
    // due, if that many are missing. The remainder of 202 seconds already counts towards the next
    // life, which is then due in 899 - 202 = 697.
    refillXLives(static_cast<int>(std::min<std::int64_t>(overdue / interval + 1, MissingLives())));
    setLifeRegenerationTimer(interval - static_cast<int>(overdue % interval));
  }
  const bool full = MissingLives() == 0;
  if (full) ClearTimestamp(Vars().regenerationTimestamp);
  updateUserInterface();
  return !full;
}

bool LivesManager::checkUnlimitedTime() {
  LogInfo("checkUnlimitedTime");
  const bool running = isUnlimitedLives();
  if (!running) ClearTimestamp(Vars().unlimitedTimestamp);
  updateUserInterface();
  return running;
}

std::string LivesManager::getCurrentLivesMsg() const {
  return isUnlimitedLives() || !LivesIntroduced() ? "∞" : std::to_string(Vars().currentLives);
}

std::string LivesManager::getTimeLeftMsg() const {
  if (isUnlimitedLives()) return secondsToTimeFormatter(getUnlimitedSecondsLeft());
  return MissingLives() == 0 ? "Full" : secondsToTimeFormatter(getRefillSecondsLeft());
}

std::string LivesManager::secondsToTimeFormatter(double seconds) {
  return LivesRules::TimeText(seconds);
}

}  // namespace qv
