// The scene "Developer": the market, where glimos buy bombs and bonuses.
#pragma once

namespace qv {

class Object;

void BuildMarketScene(Object& root);

}  // namespace qv
