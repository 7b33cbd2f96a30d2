// The solution panel: the moves that solve the level, each a rack's name and a cell's, in columns
// of twenty under a header. The level's racks are counted from it.
#pragma once

#include <vector>

#include "editor/widgets.h"

namespace qv {

// One row: an entry, or the header of a column.
class InputSolutionController : public Component {
 public:
  explicit InputSolutionController(Object& row);

  InputField& inputBomb;
  InputField& inputPosition;

  void SetType(bool isLabel);
  void SetValues(const SolutionPair& solution);
  // In upper case.
  SolutionPair GetValues() const;
  bool HasValidInput() const;

 private:
  // Empty for a name that no rack has.
  static std::string ValidatedType(const std::string& bombType);
  void EndEdit();

  Text& textBomb;
  Text& textPosition;
};

class SolutionPanel : public Component {
 public:
  static SolutionPanel& Create(Object& canvas);
  explicit SolutionPanel(editor::Panel& sheet);

  editor::Panel& panel;

  // The rows that name a rack.
  std::vector<SolutionPair> GetValues() const;
  // Shows the entries, and empty rows for more.
  void SetValues(const std::vector<SolutionPair>& solution);
  void SetSolutionInputsInteractable(bool value);

 private:
  void LateUpdate() override;

  void AddRow();
  // The row that takes the entry after `row`'s.
  InputSolutionController& NextEntry(int row) const;

  std::vector<InputSolutionController*> pooledSolutionInput;
  InputField* nextFocus_ = nullptr;
};

}  // namespace qv
