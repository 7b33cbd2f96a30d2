#include "progression/quests/story_controller.h"

namespace qv {

void StoryController::UpdateQuest(int, int) {}
bool StoryController::IsDailyStoryComplete() const { return true; }
bool StoryController::IsMonthlyStoryComplete() const { return true; }
void StoryController::RefreshDisplay() {}
void StoryController::UpdateNotificationLEDs() {}
void StoryController::AppendInitialStoryNotifications() {}

}  // namespace qv
