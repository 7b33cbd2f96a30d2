// The table of colours, which knows nothing of the running game.
#include <cmath>

#include "model/colors_controller.h"

namespace qv::ColorsController {
namespace {

constexpr Color Grey(std::uint8_t value) { return {value, value, value}; }

// The paper's blue is lower than its red and green, so a neutral grey laid on it turns slightly
// yellow.
Color Paper(bool dark) { return dark ? Color{146, 146, 131} : Color{240, 240, 215}; }

// Treats both channels as fractions of 255 and multiplies them. A base of 255 gives the paper's
// own value and 0 stays 0, so the result never leaves the byte range and the cast cannot wrap.
std::uint8_t Multiply(std::uint8_t base, std::uint8_t paper) {
  return static_cast<std::uint8_t>(std::nearbyint((base / 255.0f) * (paper / 255.0f) * 255.0f));
}

}  // namespace

// Tints a colour as if printed on the theme's paper. Light red {220, 10, 10} on {240, 240, 215}
// becomes {207, 9, 8}: 220 × 240 / 255 is 207.06, rounded to 207.
Color ThemeAdjusted(bool dark, Color color) {
  const Color paper = Paper(dark);
  return {Multiply(color.r, paper.r), Multiply(color.g, paper.g), Multiply(color.b, paper.b)};
}

// subCode matters only to the bomb cases and eggType only to SurpriseEgg; the other codes ignore
// both.
Color ThemeColor(bool dark, int code, int subCode, int eggType) {
  using namespace ColorCode;
  const auto onPaper = [=](Color color) { return ThemeAdjusted(dark, color); };
  const auto byTheme = [=](Color light, Color night) { return dark ? night : light; };
  // In NormalView a bomb code gives the bare paper colour, whatever the bomb's own colour is. Any
  // other subCode gives the colour that was passed in.
  const auto inRack = [=](Color color) { return subCode == NormalView ? Paper(dark) : color; };

  // clang-format off
  switch (code) {
    case Theme: case Glimos:      return Paper(dark);
    case Text: case SupplyUsable: return Grey(0);
    case White:                   return Grey(255);

    case PlainBomb:
      // These pairs are final colours for each theme and skip onPaper; multiplying them as well
      // would darken them twice.
      return inRack(byTheme({50, 50, 45}, {100, 100, 91}));
    case UndoBomb: case WinBomb: case TimeBomb: case HintBomb:
      return inRack(byTheme({90, 90, 82}, {60, 60, 55}));
    case DoubleBomb: case GhostBomb: case SupplyBomb: case FlyBomb: case AngleBomb:
      return inRack(byTheme({70, 70, 64}, {80, 80, 72}));
    case SurpriseEgg:
      // The egg's code goes through this same switch, so its colour comes back finished and is not
      // put on the paper again here.
      return inRack(ThemeColor(dark, EggColorCode(eggType)));

    // From here to PaperShadow one base colour serves both themes, apart from the numbered greys,
    // and the darker night look comes from the paper multiplication alone.
    case Red: case Life:     return onPaper({220, 10, 10});
    case Yellow: case Token: return onPaper({245, 225, 5});
    case Green:              return onPaper({1, 170, 90});
    case Blue:               return onPaper({1, 150, 250});
    case Orange:             return onPaper({246, 115, 10});
    case Indigo:             return onPaper({62, 64, 150});
    case Violet:             return onPaper({127, 90, 162});
    case Orchid:             return onPaper({244, 78, 226});
    case Lime:               return onPaper({186, 255, 0});
    case Turquoise:          return onPaper({31, 228, 203});
    case Pink:               return onPaper({255, 56, 196});
    case Mint:               return onPaper({56, 255, 154});
    case Cyan:               return onPaper({0, 255, 255});
    case Charcoal:           return onPaper(Grey(60));
    case LinkBlue:           return onPaper({0, 110, 190});
    case Gold:               return onPaper({190, 175, 2});
    case Raspberry:          return onPaper({250, 45, 120});
    case StarEasy:           return onPaper({20, 140, 80});
    case StarNormal:         return onPaper({210, 93, 80});
    case StarHard:           return onPaper({100, 100, 200});

    // The numbered greys run from dark to light by day and from light to dark at night, so a low
    // number stands out from the paper in both themes. Grey4 is the turning point and keeps 145 in
    // both.
    case Grey1: return onPaper(Grey(dark ? 230 : 65));
    case Grey2: return onPaper(Grey(dark ? 200 : 85));
    case Grey3: return onPaper(Grey(dark ? 170 : 115));
    case Grey4: return onPaper(Grey(145));
    case Grey5: return onPaper(Grey(dark ? 125 : 170));
    case Grey6: return onPaper(Grey(dark ? 105 : 200));
    case Grey7: return onPaper(Grey(dark ? 80 : 225));

    case GridFloor:     return onPaper(Grey(238));
    case GridHintPlain: return onPaper(Grey(218));
    case HintPlain:     return onPaper(Grey(227));
    case HintRed:       return onPaper({230, 210, 210});
    case HintGreen:     return onPaper({210, 230, 210});
    case HintBlue:      return onPaper({210, 210, 230});
    case HintOrange:    return onPaper({230, 220, 210});
    case HintViolet:    return onPaper({230, 210, 230});
    case PaperLight:    return onPaper(Grey(250));
    case PaperShade:    return onPaper(Grey(210));
    case PaperShadow:   return onPaper(Grey(170));

    // ToggleOff and Stone are the same in both themes, as neither the paper nor byTheme touches
    // them.
    case ToggleOff:       return {160, 160, 150};
    case Stone:           return {135, 135, 125};
    case SupplyUnusable:  return byTheme(Grey(70), {135, 135, 123});
    case Khaki:           return byTheme({160, 160, 130}, {105, 105, 80});
    case Panel:           return byTheme({252, 252, 232}, {68, 68, 65});
    case Background:      return byTheme(Paper(dark), {105, 105, 98});
    case BackgroundShade: return byTheme({190, 190, 167}, {60, 60, 56});
    // Borrows another entry through a second call. At night Grey2 is 200 on the dark paper, which
    // gives {115, 115, 103}; by day it is Panel's {252, 252, 232}.
    case Muted:           return ThemeColor(dark, dark ? Grey2 : Panel);

    // A code without a case shows as pure green, not tinted by the paper.
    default: return {0, 255, 0};
  }
  // clang-format on
}

}  // namespace qv::ColorsController
