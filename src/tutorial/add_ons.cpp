#include "tutorial/add_ons.h"

#include "engine/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/game_controller.h"
#include "tutorial/save_point.h"

namespace qv {
namespace {

constexpr Seconds kDotSeconds{0.5f};
constexpr std::size_t kDots = 3;

}  // namespace

void TutorialAddon::Start() {
  object().Get<SavePoint>()->SetVariable("PlayerName",
                                         GameController::GetUserGooglePlayGamesName());
  StartRoutine(AnnounceLanguage());
}

// A dialogue that the scene's first frame has brought up does not know the name yet: the language
// it is in is announced again, and every dialogue takes its texts anew.
Routine TutorialAddon::AnnounceLanguage() {
  co_await NextFrame{};
  const std::string loaded = Localization::instance->language();
  Localization::instance->ChangeLanguage(loaded);
}

void TutorialAddon::SetMinMaxGlimosPerAd(int min, int max) {
  SavePoint& savePoint = *object().Get<SavePoint>();
  savePoint.SetVariable("MinGlimosPerAd", min);
  savePoint.SetVariable("MaxGlimosPerAd", max);
}

void TutorialImageSetter::Start() {
  if (image_) object().Get<Image>()->sprite = image_;
}

Routine ImportantMessageController::CountDots() {
  Text& button1Text = *button1_.object().GetInChildren<Text>();
  button1_.interactable = false;
  button1_.disabledAlpha = 1;
  for (std::size_t dots = 1; dots <= kDots; ++dots) {
    button1Text.text.assign(dots, '.');
    co_await kDotSeconds;
  }
  button1_.interactable = true;
  button1Text.text = Localize("000.Continue");
}

}  // namespace qv
