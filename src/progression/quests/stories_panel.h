// The contents of the stories dialog: a tab for each story, with its quests, its reward and its
// countdown, and the dialog's close button.
#pragma once

#include "engine/object.h"

namespace qv {

// `panel` is 940 by 1300, and has its background already.
void BuildStoriesPanel(Object& panel);

}  // namespace qv
