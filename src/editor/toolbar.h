// The editor's own bar, which lies over the game's: the board's size, the file's name and what can
// be done with the level. While no level is open, a page of help lies below it.
#pragma once

#include "editor/widgets.h"

namespace qv {

class Toolbar {
 public:
  explicit Toolbar(Object& canvas);

  Object& helpPage;
  Object& bar;
  InputField& inputRows;
  InputField& inputCols;
  InputField& inputSaveToFileName;

  // True offers New and Load; false locks the inputs, and offers what an open level needs.
  void ActivateInputs(bool value);
  void ShowPlaymode(bool playing);
  void ShowUnsaved(bool unsaved);

 private:
  Object& opening_;
  Object& editing_;
  Button& save_;
  Button& play_;
};

}  // namespace qv
