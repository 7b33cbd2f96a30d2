#include "shell/top_bar/level_timer.h"

#include <fmt/core.h>

#include <iterator>

#include "engine/time.h"
#include "model/game_variables.h"
#include "model/interface_codes.h"
#include "progression/quests/story_controller.h"
#include "shell/active_board.h"
#include "shell/audio_controller.h"
#include "shell/panel_events.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

// The daily quest cannot be farmed in worlds that the player has long left behind.
bool IsAmongLatestWorlds(const Profile& profile) {
  constexpr int kCountingWorlds = 3;
  int latest = Const::WORLDS_COUNT_FOR_DATA_REF - 1;
  while (latest > 0 && profile.worldStatus[latest] == WorldStatus::Locked) --latest;
  return profile.selectedWorld > latest - kCountingWorlds;
}

Object& AddPlate(Object& bar) {
  Object& plate = ui::Picture(bar, "Timer", "ui/top_bar/clockPlate",
                              {0, bar::kRowLine - 6, 252, 72}, ui::kSheet)
                      .object();
  plate.Hidden().Tagged(ui::kButtonTag).Add<HitArea>();
  return plate;
}

}  // namespace

void WriteTime(std::string& text, double seconds) {
  // Rounded before it is split, or 59.999 would read "0:60.00".
  const long hundredths = std::lround(seconds * 100);
  text.clear();
  fmt::format_to(std::back_inserter(text), "{}:{:02}.{:02}", hundredths / 6000,
                 hundredths / 100 % 60, hundredths % 100);
}

LevelTimer::LevelTimer(Object& bar)
    : timerBg_(AddPlate(bar)),
      timerIconBg_(ui::Picture(timerBg_, "TimerIconBg", "ui/kit/disc", {-90, 0, 64, 64})),
      timerTextText_(bar::Number(timerBg_, "TimerText", {36, -1, 162, 56}, 42)),
      leaderButton_(ui::Group(timerBg_, "LeaderButton").Hidden()),
      bump_(timerIconBg_.object()) {
  ui::Icon(timerIconBg_.object(), "TimerIcon", "clock", {0, 0}, 54);
}

void LevelTimer::OnEnable() {
  Listen(PanelEvents::ResetTimerFromPanel, [this] { StopTimerLoss(); });
  Listen(ActiveBoard::BoardLoaded, [this] { ResetTimer(); });
  Listen(ActiveBoard::GameStarted, [this] { StartTimer(); });
  Listen(ActiveBoard::GameEndedWin, [this] { StopTimerWin(); });
  Listen(ActiveBoard::GameEndedLoss, [this] { StopTimerLoss(); });
}

void LevelTimer::SetOnBoard(bool onBoard) {
  onBoard_ = onBoard;
  timerBg_.SetActive(onBoard_ && isTimed());
}

void LevelTimer::ResetTimer() {
  const Level& level = ActiveBoard::instance->currentLevelObject();
  gameTime_ = limit_ = level.hasLimitedTime() ? level.getLimitedTimeValue() : 0;
  timerActive_ = false;
  startTime_ = 0;
  DisableLeaderButton();
  SetFrozen(false);
  totalPauseDuration_ = currentPauseStartTime_ = 0;
  SetOnBoard(onBoard_);
  WriteTime(timerTextText_.text, gameTime_);
}

void LevelTimer::StartTimer() {
  SetFrozen(false);
  totalPauseDuration_ = currentPauseStartTime_ = 0;
  if (!isTimed()) return;
  startTime_ = Time::Now() + limit_;
  gameTime_ = limit_;
  timerActive_ = true;
  tickPlayed_.reset();
}

void LevelTimer::StopTimerWin() {
  timerActive_ = false;
  if (isTimed() && IsAmongLatestWorlds(*GameVariables::instance)) {
    StoryController::instance->UpdateQuest(QuestId::DailyTimed);
  }
}

void LevelTimer::FreezeTime() {
  timerActive_ = false;
  SetFrozen(true);
  currentPauseStartTime_ = Time::Now();
  bump_.Play();
}

void LevelTimer::UnFreezeTime() {
  SetFrozen(false);
  // A clock frozen before it was ever started starts now, with all its time.
  if (startTime_ == 0) return StartTimer();
  totalPauseDuration_ += Time::Now() - currentPauseStartTime_;
  timerActive_ = isTimed();
}

void LevelTimer::SetFrozen(bool frozen) {
  freezeActive_ = frozen;
  ui::Recolor(timerIconBg_, frozen ? ColorCode::Blue : ColorCode::Green);
}

void LevelTimer::LateUpdate() {
  if (!timerActive_) return;
  gameTime_ = std::max(0.0, startTime_ + totalPauseDuration_ - Time::Now());
  WriteTime(timerTextText_.text, gameTime_);
  for (const int second : kTickSeconds) SetTickPlayed(second);
  if (gameTime_ == 0) Expire();
}

void LevelTimer::SetTickPlayed(int second) {
  if (static_cast<int>(gameTime_) + 1 != second || tickPlayed_[second]) return;
  tickPlayed_.set(second);
  AudioController::Tick();
  bump_.Play();
}

void LevelTimer::Expire() {
  ActiveBoard* board = ActiveBoard::instance;
  // A bomb in the air may still win the level.
  if (!board || board->HasBombsInFlight()) return;
  timerActive_ = false;
  totalPauseDuration_ = currentPauseStartTime_ = 0;
  board->pickupDroppedItems(false);
  board->SetTimeExpired();
  OptionsController::TimeExpired.Raise(DialogType::Defeat);
}

}  // namespace qv
