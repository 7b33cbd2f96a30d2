/*
 * Paints an object's graphic from the palette on enabling, on SetColor and on two panel events.
 * Tint picks its light or dark code at each repaint, so a theme change shows only once UpdateColor
 * runs again.
 */
#include "shell/colorizer.h"

#include "engine/graphic.h"
#include "engine/ui/image.h"
#include "model/colors_controller.h"
#include "model/game_variables.h"
#include "shell/panel_events.h"

namespace qv {

Color Tint::Resolve() const {
  return ColorsController::GetColor(GameVariables::instance->isDarkMode ? dark : light);
}

void Colorizer::SetColor(Tint tint) {
  colorNumber = tint;
  UpdateColor();
}

void Colorizer::UpdateColor() {
  auto* graphic = object().Get<Graphic>();
  if (!colorize || !graphic) return;
  // The Glimos bomb is always in the colour of Glimos.
  const auto* image = dynamic_cast<const Image*>(graphic);
  const bool glimos =
      image && image->sprite &&
      (image->sprite->id() == "UIButtons_18" || image->sprite->id() == "GlimosBomb");
  const Color color =
      glimos ? ColorsController::GetColor(ColorCode::Glimos) : colorNumber.Resolve();
  graphic->color = {color.r, color.g, color.b, graphic->color.a};
}

void Colorizer::OnEnable() {
  Listen(PanelEvents::DataLoaded, [this] { UpdateColor(); });
  Listen(PanelEvents::RefreshColors, [this] { UpdateColor(); });
  // Catches up with a theme or tint that changed before this object was enabled.
  UpdateColor();
}

}  // namespace qv
