#include "progression/shop/developer_controller.h"

namespace qv {

void DeveloperController::UpdateDisplayedUserValues() {}
void DeveloperController::UpdateSpecialBombsValues() {}
void DeveloperController::SetExtraLivesValues() {}

}  // namespace qv
