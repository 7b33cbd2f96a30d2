// Opens and closes the reward panel, where one bomb or one day of the extractor can be bought
// without leaving the level. It builds the panel on a canvas of its own, "UnifiedAdCanvas".
#pragma once

#include <optional>

#include "engine/component.h"
#include "progression/rewards/reward_panel.h"

namespace qv {

class UnifiedAdController : public SingletonComponent<UnifiedAdController> {
 public:
  using PanelEvent = Event<>;
  static inline PanelEvent PanelIn;
  static inline PanelEvent PanelOut;

  // From ShowAdPanel until the panel starts to go.
  bool adPanelIn = false;

  void ShowAdPanel();
  void HideAdPanel();
  void SetPanelAdActive(bool active);
  // With no advertisement to watch, its button and that button's arrow never come on screen.
  void SetWatchAdButtonActive(bool active);
  void SetAddArrowActive(bool active);
  void SetExtractorImage();
  // The egg of the pending kind (the third for any other), lit when it may be opened.
  void SetKinderImage();
  // Lit when the calendar has a reward ready.
  void SetCalendarImage();
  // Plays a clip of RewardPanel's on the button beside a dialog or the calendar. Only on the board,
  // and only while this panel is not on show. The button comes in at the board's own unless the
  // panel's lower edge, `panelFoot` in canvas units, reaches down to it: then at the foot of the
  // screen.
  void PlayAdButton(std::string_view clip, float panelFoot = 0);
  // That button is on screen, or on its way in or out.
  bool IsAdButtonIn() const;
  // Where that button stands, while it is in.
  std::optional<Rect> AdButtonOnScreen() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  RewardPanel panel_;
  int shownGlimos_ = -1;
};

// What the reward canvas does at the end of its animations.
class AdCanvasController : public Component {
 public:
  // The panel has gone: the racks may be tapped again.
  void PanelIsOut();
  // The same, but the advertisement button stays as it is while a dialog or the calendar covers
  // the board.
  void PanelCheckOut();
  void AdButtonIsOut();
  void AdButtonIsIn();
};

}  // namespace qv
