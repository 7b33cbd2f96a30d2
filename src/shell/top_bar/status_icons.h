// The left row below the bar, which tells of the level: its difficulty, its special rules and
// rewards, and how many hint bombs have been spent on it.
#pragma once

#include <vector>

#include "shell/top_bar/bar_widgets.h"

namespace qv {

class StatusIcons {
 public:
  explicit StatusIcons(Object& bar);

  void LayOut(bool onTitle);
  void UpdateDiffButtonImage();
  void SetDifficultyArrowActive(bool active) { difficultyArrow_.SetActive(active); }
  void UpdateHintBombsValue(int value);

  // Both by StatusTap.
  void Set(int status, bool active);
  static void Explain(int status);

 private:
  Object& row_;
  bar::Token statusDifficulty_;
  Object& difficultyArrow_;
  std::vector<bar::Token> statuses_;
  bar::Token statusHintsBombs_;
  Text& statusHintsBombsText_;
};

}  // namespace qv
