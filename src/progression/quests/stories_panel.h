// The contents of the stories dialog: a tab for each story, with its quests, its reward and its
// countdown, and the dialog's close button.
#pragma once

#include <memory>
#include <vector>

#include "engine/object.h"

namespace qv {

class StoriesPanel : public SingletonComponent<StoriesPanel> {
 public:
  explicit StoriesPanel(Object& panel);
  ~StoriesPanel() override;

  // Draws the tab that StoryController has open.
  void Show();
  void ShowBadges();
  void InitButtons();

 private:
  class Tab;

  std::vector<std::unique_ptr<Tab>> tabs_;
};

// `panel` is 940 by 1300, and has its background already.
void BuildStoriesPanel(Object& panel);

}  // namespace qv
