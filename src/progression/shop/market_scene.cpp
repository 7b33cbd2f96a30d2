#include "progression/shop/market_scene.h"

namespace qv {

void BuildMarketScene(Object&) {}

}  // namespace qv
