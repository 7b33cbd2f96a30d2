// The two buttons that Bot brings with him: the stories, and the status of his extractor.
#pragma once

#include <string>

#include "shell/top_bar/bar_widgets.h"

namespace qv {

struct Abilities;

// Fills in what the extractor gives with these items: "{0}" is the drop rate, "{1}" the extra
// lives and "{2}" the faster regeneration.
std::string FillExtractorMessage(std::string text, const Abilities& abilities);

class BotButtons {
 public:
  explicit BotButtons(Object& row);

  Object& questsBadge() const { return questsBadge_; }

  void Hide();
  void Show();
  void OpenExtractor();
  void OpenStories();
  void PulseStories();
  bool playQuestAnimation() const;

 private:
  bar::Token storiesButton_;
  Object& longStoryArrow_;
  Object& questsBadge_;
  Animator& pulse_;
  bar::Token statusExtractor_;
  Object& extractorArrow_;
};

}  // namespace qv
