#include "progression/shop/shop_scene.h"

namespace qv {

void BuildShopScene(Object&) {}

}  // namespace qv
