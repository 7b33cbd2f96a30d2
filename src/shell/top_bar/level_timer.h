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

  bool freezeActive() const { return freezeActive_; }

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
  void Run();
  void SetFrozen(bool frozen);
  // Sounds the tick for `second` once, in the first frame with less than that left.
  void SetTickPlayed(int second);
  void Expire();
  bool isTimed() const { return limit_ > 0; }

  Object& clock_;
  Image& timerIconBg_;
  Text& timerText_;
  // The toggle of a level that races the clock.
  Object& leaderButton_;
  bar::Bump bump_;

  bool onBoard_ = false;
  bool timerActive_ = false;
  bool freezeActive_ = false;
  double limit_ = 0;
  double gameTime_ = 0;  // the seconds left
  double endTime_ = 0;   // on the frame clock, while it runs
  std::bitset<kTickSeconds[0] + 1> tickPlayed_;
};

}  // namespace qv
