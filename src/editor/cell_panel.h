// The cell panel: the ground and the layers of the selected cell, each in a field of its own.
#pragma once

#include <array>

#include "editor/widgets.h"

namespace qv {

class InputButtonValuesController : public Component {
 public:
  static InputButtonValuesController& Create(Object& canvas);
  explicit InputButtonValuesController(editor::Panel& sheet);

  editor::Panel& panel;

  void ResetValues();
  // Selects a cell.
  void SetValuesToInputs(int row, int column);
  // A ground replaces the cell's own, and a layer goes on top. With no cell selected, nothing.
  void SetInputValue(std::string_view value);

 private:
  void LateUpdate() override;

  InputField* GetFirstEmptyInput() const;
  void SetFocus();
  void GetValuesFromInputs();
  void Show(std::string_view cellText);

  Text& coords;
  std::array<InputField*, 6> inputFields{};  // the ground, then the layers from the bottom up
  int row_ = 0;
  int column_ = 0;
  bool isSet = false;
  bool wantsFocus_ = false;
};

}  // namespace qv
