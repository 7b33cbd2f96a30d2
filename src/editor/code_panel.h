// The panel of code buttons, in tabs: a press puts a ground, an obstacle or a decoration into the
// selected cell. Its last tab lists the racks that the solution adds up to.
#pragma once

#include <vector>

#include "editor/widgets.h"

namespace qv {

// One rack of the list. It only shows: racks are changed by way of the solution.
class InputBombController : public Component {
 public:
  explicit InputBombController(Object& row);

  void setValues(const Bomb& inputBomb);

 private:
  Image& picture_;
  Text& caption_;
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

  std::vector<Button*> worldButtons_;
  std::vector<Object*> worldPanels_;
  std::vector<InputBombController*> inputBombs_;
  Object* noRacks_ = nullptr;
};

}  // namespace qv
