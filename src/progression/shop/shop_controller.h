// The style shop, where the mascot tries on, buys and puts on his outfit.
#pragma once

#include "engine/component.h"

namespace qv {

class ShopController : public SingletonComponent<ShopController> {
 public:
  // Something has been tried on and not yet applied.
  bool isChangedData() const;
  // Applies the try-on, unless it includes something that the player does not own.
  void SaveData();
};

}  // namespace qv
