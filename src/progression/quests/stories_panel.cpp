#include "progression/quests/stories_panel.h"

namespace qv {

void BuildStoriesPanel(Object&) {}

}  // namespace qv
