// The player's Glimos, on the bar. A tap on them leads to the market.
#pragma once

#include "shell/top_bar/bar_widgets.h"

namespace qv {

class CurrencyDisplay {
 public:
  explicit CurrencyDisplay(Object& bar);

  Object& object() const { return glimosBg_; }

  // Shows the total. What has just been `earned` advances the quests, but for those of the story
  // that paid it.
  void Update(int earned, int storyMode);

 private:
  Object& glimosBg_;
  bar::Bump bump_;
  Text& glimosValue_;
};

}  // namespace qv
