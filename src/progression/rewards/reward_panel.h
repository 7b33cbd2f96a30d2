// The look of the reward panel, and the parts of it that UnifiedAdController changes.
#pragma once

#include <functional>

#include "platform/geometry.h"

namespace qv {

class Animator;
class Image;
class Object;
class Text;

struct RewardPanel {
  static constexpr char kIn[] = "AdPanelIn";
  static constexpr char kOut[] = "AdPanelOut";
  // The clips of the button that stands in for the board's own beside a dialog or the calendar.
  static constexpr char kButtonIn[] = "AdButtonIn";
  static constexpr char kButtonOut[] = "AdButtonOut";
  static constexpr char kButtonReset[] = "AdButtonReset";
  // Where the board keeps its own: just above the rack strip, and clear of every rack.
  static constexpr Vec2 kBoardButtonSpot{482, -622};

  // Hidden at first. `buy` is given a RewardedAdCaller.
  static RewardPanel Build(Object& parent, const std::function<void(int)>& buy,
                           const std::function<void()>& close, const std::function<void()>& open);

  Animator* canvasAnimator = nullptr;
  Animator* adButtonAnimator = nullptr;
  Image* AdButtonImage = nullptr;  // the picture on that button
  Object* content = nullptr;       // the panel with its close button and its blocker
  Object* offers = nullptr;
  Object* nothingOnSale = nullptr;
  Image* extractorButton = nullptr;
  // The egg's and the calendar's state, kept in step with the top bar's buttons; not on show.
  Image* kinderButton = nullptr;
  Image* calendarButton = nullptr;
  Text* extractorText = nullptr;
  Text* balance = nullptr;
  // An advertisement's button and the arrow to it, which never come on screen.
  Object* WatchAd = nullptr;
  Object* AdArrow = nullptr;
};

}  // namespace qv
