#include "progression/calendar/calendar_controller.h"

namespace qv {

void CalendarController::ShowCalendar() {}
void CalendarController::HideCalendar() {}
bool CalendarController::IsRewardReady() const { return false; }
TimeSpan CalendarController::GetRemainingTimeSpan() const { return {}; }
std::string CalendarController::RewardHintBombs(int, int) { return {}; }
std::string CalendarController::RewardUndoBombs(int, int) { return {}; }
std::string CalendarController::RewardTimeBombs(int, int) { return {}; }
std::string CalendarController::RewardWinBombs(int, int) { return {}; }
std::string CalendarController::RewardGlimos(int, int) { return {}; }
std::string CalendarController::RewardExtractor(int, int) { return {}; }

}  // namespace qv
