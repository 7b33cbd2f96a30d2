/*
 * Loads the new scene while the panel fades in over the old one, lets it activate once the panel
 * is opaque, then fades the panel out. FadeTo drives this order frame by frame, and Loader::Update
 * moves the alpha and ends each fade, which FadeTo polls for. One further request can wait in
 * next_ for its turn.
 */
#include "shell/loader_controller.h"

#include "engine/stage.h"
#include "engine/time.h"
#include "model/user_controller.h"
#include "platform/platform.h"

namespace qv {
Loader::Loader(Image& fadePanelImage) : fadePanelImage_(fadePanelImage) {
  fadePanelImage_.color = panelColor;
}

void Loader::FadeIn() {
  Platform::instance->display().LetPicturesLag(false);
  fadePanel().SetActive(true);
  fade_ = Fade::In;
  // A fade-out that is cut short turns round where it is.
  count_ = fadePanelImage_.color.a / 255.0f;
}

void Loader::FadeOut() {
  fade_ = Fade::Out;
  count_ = 0;
  // The new scene's first frame may wait off the screen for its pictures, none waiting on it,
  // and the panel stays opaque until they are in.
  Platform::instance->display().LetPicturesLag(true);
}

void Loader::Update() {
  if (fade_ == Fade::None) return;
  if (fade_ == Fade::Out) {
    UserController::DestroyVisibleMessages();
    Display& display = Platform::instance->display();
    if (display.IsWaitingForPictures()) return;
    display.LetPicturesLag(false);
  }
  count_ += Time::UnscaledDelta() / fadeSeconds;
  const float alpha = fade_ == Fade::In ? Lerp(0, 255, count_) : Lerp(255, 0, count_);
  fadePanelImage_.color.a = static_cast<std::uint8_t>(alpha);
  if (count_ <= 1) return;
  // After fading in the panel stays active to cover the scene switch; after fading out it is
  // switched off.
  fadePanel().SetActive(fade_ == Fade::In);
  fade_ = Fade::None;
}

void LoaderController::ChangeScene(std::string_view sceneName, int transitionMode) {
  if (IsLeavingScene()) return;
  const std::string scene(sceneName);
  if (transitionMode == SceneTransitionMode::Immediate) {
    BeforeSceneChanged.Raise(scene);
    Stage::instance->Load(scene);
    SceneChanged.Raise(scene);
  } else if (transitionMode == SceneTransitionMode::Faded) {
    if (!changing_) {
      StartRoutine(FadeTo(scene));
    } else if (!next_) {
      // The first waiting request wins, and later ones are dropped.
      next_ = scene;
    }
  }
}

bool LoaderController::IsLeavingScene() const { return changing_ && Stage::instance->IsLoading(); }

// Takes the name by value, because the routine outlives the caller's string.
Routine LoaderController::FadeTo(std::string sceneName) {
  Stage& stage = *Stage::instance;
  changing_ = true;
  stage.LoadHeldBack(sceneName);
  BeforeSceneChanged.Raise(sceneName);
  loaderPanel_.FadeIn();
  while (loaderPanel_.sceneFadeIn()) co_await NextFrame{};
  stage.AllowActivation();
  while (stage.IsLoading()) co_await NextFrame{};

  // Raised while changing_ is still set, so a scene change asked for by a listener goes into next_
  // instead of starting a second routine.
  SceneChanged.Raise(sceneName);
  loaderPanel_.FadeOut();
  changing_ = false;
  if (next_) StartRoutine(FadeTo(*std::exchange(next_, std::nullopt)));
}

}  // namespace qv
