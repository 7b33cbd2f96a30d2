// What the style shop and the market have in common: a room under the stars, a keeper who is glad
// of a sale, and the operations that the scene's tutorial calls.
#pragma once

#include <string_view>

#include "engine/math.h"

namespace qv {

class Animator;
class Object;

class Storefront {
 public:
  // Keeps taps from the scene's own buttons while a dialogue asks something.
  void SetBlockingPanel(bool active);
  static void HideLastDialogue();
  // The top bar's, for the scene's tutorial.
  static void AddADGlimos();
  static void ShowRewardedVideo();

 protected:
  // Adds the camera and the canvas, which is returned, with the picture `room` over the stars.
  static Object& AddRoom(Object& root, std::string_view canvasName, std::string_view room);
  static void AddTitle(Object& canvas, std::string_view key);
  // The drawing has the clips "Idle" and "Pleased".
  void AddKeeper(Object& canvas, std::string_view drawing, Vec2 at);
  // Goes on last, to lie over all the rest.
  void AddBlockingPanel(Object& canvas);
  void PleaseKeeper();

 private:
  Animator* keeper_ = nullptr;
  Object* blockingPanel_ = nullptr;
};

}  // namespace qv
