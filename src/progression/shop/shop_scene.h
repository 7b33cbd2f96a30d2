// The scene "Shop": the style shop, where the mascot tries things on.
#pragma once

namespace qv {

class Object;

void BuildShopScene(Object& root);

}  // namespace qv
