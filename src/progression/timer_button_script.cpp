#include "progression/timer_button_script.h"

namespace qv {

void TimerButtonScript::RefreshButton() {}
void TimerButtonScript::Update() {}

}  // namespace qv
