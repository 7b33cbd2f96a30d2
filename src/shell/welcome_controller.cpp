#include "shell/welcome_controller.h"

#include "engine/localization.h"
#include "model/game_variables.h"
#include "shell/panel_events.h"
#include "shell/title_art.h"

namespace qv {

void WelcomeController::OnEnable() {
  Listen(Localization::LanguageChanged, [this] { SetPlayButtonImage(); });
  Listen(PanelEvents::DataLoaded, [this] { DisablePanel(); });
}

void WelcomeController::Start() {
  if (GameVariables::instance->dataLoaded) DisablePanel();
  SetPlayButtonImage();
}

void WelcomeController::SetPlayButtonImage() {
  quorvindelTitle_.sprite = TitleArt::Logo();
  playButton_.sprite = LoadSprite("title/play/" + Localization::instance->language());
  playButton_.object().size = playButton_.sprite->size;
}

}  // namespace qv
