// Changes the main scene behind a fade, and tells the overlays before and after.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/image.h"

namespace qv {

// The grey panel. It runs on unscaled time, so a paused game can still change scene. It begins to
// clear only once the new scene's pictures are in.
class Loader : public Component {
 public:
  static constexpr float fadeSeconds = 0.5f;
  static constexpr std::uint8_t colorValue = 35;
  static constexpr Color panelColor{colorValue, colorValue, colorValue, 0};

  explicit Loader(Image& fadePanelImage);

  void FadeIn();
  void FadeOut();
  bool sceneFadeIn() const { return fade_ == Fade::In; }
  bool sceneFadeOut() const { return fade_ == Fade::Out; }
  Object& fadePanel() const { return fadePanelImage_.object(); }
  bool isShown() const { return fadePanel().activeSelf(); }

 private:
  enum class Fade { None, In, Out };

  void Update() override;

  Image& fadePanelImage_;
  Fade fade_ = Fade::None;
  float count_ = 0;
};

// With the name of the scene being loaded.
using SceneChange = Event<std::string_view>;

class LoaderController : public SingletonComponent<LoaderController> {
 public:
  static inline SceneChange BeforeSceneChanged;
  static inline SceneChange SceneChanged;

  explicit LoaderController(Loader& loaderPanel) : loaderPanel_(loaderPanel) {}

  // Ignored while the old scene is fading. What the new scene asks for runs next.
  void ChangeScene(std::string_view sceneName, int transitionMode);

  // The scene on show is on its way out, so whatever would lead elsewhere must not happen.
  bool IsLeavingScene() const;
  // From the request until the fade has cleared.
  bool IsBusy() const { return changing_ || loaderPanel_.isShown(); }

 private:
  Routine FadeTo(std::string sceneName);

  Loader& loaderPanel_;
  bool changing_ = false;
  std::optional<std::string> next_;
};

}  // namespace qv
