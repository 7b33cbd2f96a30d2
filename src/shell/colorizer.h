// Keeps its object's image, sprite or text in a colour of the palette, whatever the theme.
#pragma once

#include "engine/component.h"
#include "model/color_codes.h"
#include "platform/geometry.h"

namespace qv {

// A ColorCode, or one for each theme.
struct Tint {
  constexpr Tint(int code) : light(code), dark(code) {}
  constexpr Tint(int lightCode, int darkCode) : light(lightCode), dark(darkCode) {}

  Color Resolve() const;

  int light;
  int dark;
};

class Colorizer : public Component {
 public:
  explicit Colorizer(Tint tint = ColorCode::Theme) : colorNumber(tint) {}

  bool colorize = true;
  Tint colorNumber;

  void SetColor(Tint tint);
  // The alpha stays as it is.
  void UpdateColor();

 private:
  void OnEnable() override;
};

}  // namespace qv
