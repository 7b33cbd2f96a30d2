#include "progression/shop/shop_controller.h"

namespace qv {

bool ShopController::isChangedData() const { return false; }
void ShopController::SaveData() {}

}  // namespace qv
