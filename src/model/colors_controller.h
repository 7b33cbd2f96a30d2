// The palette: every colour that code gives to a sprite, a text or a particle. Most are multiplied
// by the paper of the light or the dark theme, so the whole game darkens together.
#pragma once

#include "engine/event.h"
#include "model/color_codes.h"
#include "model/reward_codes.h"
#include "platform/geometry.h"

namespace qv::ColorsController {

// Asked when the egg's rack is coloured. The board sets it to the SurpriseEggType it has just
// rolled, which then counts instead of the profile's.
inline Event<int&> GeneratedEggTypeAsked;
// The egg on its way to the rack, or else the one the player holds.
int CurrentEggType();

// In the player's theme. An unknown code is a glaring green.
Color GetColor(int code, int subCode = ColorCode::NormalView);
// Any colour, multiplied by the paper of the player's theme.
Color GetAdjustedColor(Color color);

// The same palette with nothing taken from the running game.
Color ThemeColor(bool dark, int code, int subCode = ColorCode::NormalView,
                 int eggType = SurpriseEggType::None);
Color ThemeAdjusted(bool dark, Color color);

constexpr int EggColorCode(int eggType) {
  return eggType == SurpriseEggType::Egg3   ? ColorCode::Egg3
         : eggType == SurpriseEggType::Egg2 ? ColorCode::Egg2
                                            : ColorCode::Egg1;
}

}  // namespace qv::ColorsController
