// Opens and closes the reward panel, where one bomb or one day of the extractor can be bought
// without leaving the level. It builds the panel on a canvas of its own, "UnifiedAdCanvas".
#pragma once

#include "engine/component.h"
#include "progression/rewards/reward_panel.h"

namespace qv {

class UnifiedAdController : public SingletonComponent<UnifiedAdController> {
 public:
  static inline Event<> PanelIn;
  static inline Event<> PanelOut;

  // From ShowAdPanel until the panel starts to go.
  bool adPanelIn = false;

  void ShowAdPanel();
  void HideAdPanel();
  void SetPanelAdActive(bool active);
  void SetExtractorImage();
  // Plays a clip of RewardPanel's on the button beside a dialog or the calendar. Only on the board,
  // and only while this panel is not on show.
  void PlayAdButton(std::string_view clip);

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void PanelIsOut();

  RewardPanel panel_;
  int shownGlimos_ = -1;
};

}  // namespace qv
