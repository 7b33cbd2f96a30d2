/*
 * Changes the Play picture when the language changes and lifts the veil once the data is loaded,
 * by event or at Start.
 */
#include "shell/welcome_controller.h"

#include "engine/localization.h"
#include "model/game_variables.h"
#include "shell/panel_events.h"

namespace qv {

void WelcomeController::OnEnable() {
  Listen(Localization::LanguageChanged, [this] { SetPlayButtonImage(); });
  Listen(PanelEvents::DataLoaded, [this] { DisablePanel(); });
}

void WelcomeController::Start() {
  // DataLoaded may have been raised before OnEnable listened for it.
  if (GameVariables::instance->dataLoaded) DisablePanel();
  SetPlayButtonImage();
}

void WelcomeController::SetPlayButtonImage() {
  playButton_.sprite = LoadSprite("title/play/" + Localization::instance->language());
  playButton_.object().size = playButton_.sprite->size;
}

}  // namespace qv
