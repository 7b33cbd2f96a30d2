#include "model/colors_controller.h"

#include "model/game_variables.h"

namespace qv::ColorsController {
namespace {

// What is drawn before there is a profile is drawn in the light theme.
bool IsDark() { return GameVariables::instance && GameVariables::instance->isDarkMode; }

}  // namespace

int CurrentEggType() {
  int generated = SurpriseEggType::None;
  GeneratedEggTypeAsked.Raise(generated);
  if (generated > SurpriseEggType::None || !GameVariables::instance) return generated;
  return GameVariables::instance->kinderType;
}

Color GetColor(int code, int subCode) {
  return ThemeColor(IsDark(), code, subCode,
                    code == ColorCode::SurpriseEgg ? CurrentEggType() : SurpriseEggType::None);
}

Color GetAdjustedColor(Color color) { return ThemeAdjusted(IsDark(), color); }

}  // namespace qv::ColorsController
