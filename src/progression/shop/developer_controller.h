// Bot's market, where Glimos buy the extractor, packs of special bombs and room for more lives.
#pragma once

#include "engine/component.h"

namespace qv {

class DeveloperController : public SingletonComponent<DeveloperController> {
 public:
  void UpdateDisplayedUserValues();
  void UpdateSpecialBombsValues();
  void SetExtraLivesValues();
};

}  // namespace qv
