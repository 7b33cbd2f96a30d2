// Keeps its object's Text showing the text of a key in the current language.
#pragma once

#include <string>

#include "engine/component.h"

namespace qv {

class FontApplyer : public Component {
 public:
  explicit FontApplyer(std::string_view key) : textKey(key) {}

  std::string textKey;

  void SetKey(std::string_view key);
  void UpdateFont();

 private:
  void OnEnable() override;
};

}  // namespace qv
