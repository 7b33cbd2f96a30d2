// The countdown of a timed level. It starts with the first throw, stands still after a time bomb
// and while the game is paused, ticks as the end nears, and loses the level at zero.
#pragma once

#include <bitset>
#include <string>

#include "shell/top_bar/bar_widgets.h"

namespace qv {

// As "1:15.50". Reuses the storage of `text`.
void WriteTime(std::string& text, double seconds);

class LevelTimer : public Component {
 public:
  explicit LevelTimer(Object& bar);

  bool timerActive() const { return timerActive_; }
  bool freezeActive() const { return freezeActive_; }
  // The seconds left, as shown.
  double gameTime() const { return gameTime_; }
  // On the frame clock: when the countdown would end, were it never frozen.
  double startTime() const { return startTime_; }
  double totalPauseDuration() const { return totalPauseDuration_; }
  double currentPauseStartTime() const { return currentPauseStartTime_; }
  // By the second whose tick has sounded since the start.
  const auto& tickPlayed() const { return tickPlayed_; }

  void SetOnBoard(bool onBoard);
  void StopTimerLoss() { timerActive_ = false; }
  void FreezeTime();
  void UnFreezeTime();
  void DisableLeaderButton() { leaderButton_.SetActive(false); }
  Object& leaderButton() const { return leaderButton_; }

 private:
  static constexpr int kTickSeconds[] = {20, 10, 5, 4, 3, 2, 1};

  void OnEnable() override;
  // Late, so that a bomb which lands in this frame has had its say.
  void LateUpdate() override;

  void ResetTimer();
  void StartTimer();
  void StopTimerWin();
  void SetFrozen(bool frozen);
  // Sounds the tick for `second` once, in the first frame with less than that left.
  void SetTickPlayed(int second);
  void Expire();
  bool isTimed() const { return limit_ > 0; }

  Object& timerBg_;
  Image& timerIconBg_;
  Text& timerTextText_;
  // The toggle of a level that races the clock.
  Object& leaderButton_;
  bar::Bump bump_;

  bool onBoard_ = false;
  bool timerActive_ = false;
  bool freezeActive_ = false;
  double limit_ = 0;
  double gameTime_ = 0;
  double startTime_ = 0;
  double totalPauseDuration_ = 0;
  double currentPauseStartTime_ = 0;
  std::bitset<kTickSeconds[0] + 1> tickPlayed_;
};

}  // namespace qv
