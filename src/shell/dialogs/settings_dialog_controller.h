// The settings: the player's name, and switches for the music, the effects and the board's grid.
#pragma once

#include "shell/ui.h"

namespace qv {

class SettingsDialogController : public Component {
 public:
  explicit SettingsDialogController(Object& sheet);

  void UpdateUserFields();
  void OnMusicClick();
  void OnEffectsClick();
  void OnToggleGrid();

 private:
  class Switch {
   public:
    Switch(Object& sheet, std::string_view name, std::string_view key, float y, ui::Action action);

    void Show(bool on, std::string_view icon);

   private:
    Object& row_;
    Image& icon_;
    Image& track_;
    Image& knob_;
  };

  void OnEnable() override;
  void OnDisable() override;
  void ShowSwitches();

  Switch musicButton_;
  Switch effectsButton_;
  Switch toggleButton_;
  Object& restartNote_;
  int oldToggleValue_ = 0;
};

}  // namespace qv
