#include "shell/colorizer.h"

#include "engine/graphic.h"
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
  const Color color = colorNumber.Resolve();
  graphic->color = {color.r, color.g, color.b, graphic->color.a};
}

void Colorizer::OnEnable() {
  Listen(PanelEvents::DataLoaded, [this] { UpdateColor(); });
  Listen(PanelEvents::RefreshColors, [this] { UpdateColor(); });
  UpdateColor();
}

}  // namespace qv
