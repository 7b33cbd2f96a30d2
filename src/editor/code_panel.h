// The panel of code buttons, in tabs: a press puts a ground, an obstacle or a decoration into the
// selected cell. Its last tab lists the racks that the solution adds up to.
#pragma once

#include <vector>

#include "editor/widgets.h"

namespace qv {

// One rack of the list: its type, range and supply. The racks of a level are counted from its
// solution, so what is typed here is checked and then shown as the solution has it.
class InputBombController : public Component {
 public:
  explicit InputBombController(Object& row);

  InputField& inputBombType;
  InputField& inputBombRange;
  InputField& inputBombSupply;

  // The type is 0 for a name that is no code, and a number that cannot be read is 0.
  Bomb getValues() const;
  void setValues(const Bomb& inputBomb);
  // A range from 1 to 8, a supply of 1 or more and a known name.
  bool hasValidInput() const;
  // Empty for a name that is no code.
  static std::string ValidatedType(const std::string& bombType);

 private:
  void EndEdit();

  Image& picture_;
};

class CodePanel : public Component {
 public:
  static CodePanel& Create(Object& canvas);
  explicit CodePanel(editor::Panel& sheet);

  editor::Panel& panel;

  void SetActivePanel(int world);
  void ShowRacks(const std::vector<Bomb>& racks);

 private:
  // Returns the page that the tab shows.
  Object& AddTab(std::string_view title);

  std::vector<Button*> worldButtons;
  std::vector<Object*> worldPanels;
  std::vector<InputBombController*> inputBombs;
  Object* noRacks_ = nullptr;
};

}  // namespace qv
