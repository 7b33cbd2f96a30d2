// The extractor: whether it runs and until when, its three bonuses, and another day of it for sale.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qv {

class ExtractorDialog : public Component {
 public:
  explicit ExtractorDialog(Object& sheet);

  void UpdateExtractorPanelValues();

 private:
  struct Bonus {
    Image* check;
    Text* text;
  };

  void OnEnable() override { UpdateExtractorPanelValues(); }

  Image& machine_;
  Image& extractorStatus_;
  Text& statusText_;
  Text* extractorText_;
  std::array<Bonus, 3> bonuses_{};
};

}  // namespace qv
