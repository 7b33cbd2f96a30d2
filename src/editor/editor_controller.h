// The level editor. It holds the level in hand, has the board replay it after every change, runs
// the play test, and reads and writes the files in the folder "Levels".
#pragma once

#include <optional>
#include <string>

#include "editor/toolbar.h"
#include "shell/active_editor.h"

namespace qv {

class CodePanel;
class EditorGrid;
class InputButtonValuesController;
class SolutionPanel;

class EditorController : public SingletonComponent<EditorController>, public ActiveEditor {
 public:
  using SingletonComponent<EditorController>::instance;

  explicit EditorController(Object& canvas);

  // The toolbar's commands. Each refusal is a toast.
  void InstantiateInputs();
  void LoadDataFromFile();
  void WriteDataToFile();
  void ExportDataToFile();
  void TogglePlaymode();
  // With changes unsaved, the first call only warns.
  void CloseLevel();

  // For the grid and the panels.
  void SelectCell(int row, int column);
  void SetInputValue(std::string_view value);
  std::string boardMatrixString(int row, int column) const;
  // Leaves the cell as it is when an obstacle would not fit.
  void SetCellText(int row, int column, std::string_view text);
  // Makes the level from the board and the solution's rows, and shows it if it has changed.
  void SaveDataToOutputStructures();

  const Level& editedLevel() const override { return level_; }
  bool isPlaymode() const override { return isPlaymode_; }
  bool hasUnsavedChanges() const override { return level_ != savedLevel_; }
  void EndPlaymode() override { SetPlaymode(false); }

 private:
  void OnEnable() override;
  void Start() override;

  void ActivateInputs(bool value);
  void Open(const Level& level);
  void ReadLevel();
  bool CheckRacks() const;
  void SetPlaymode(bool playing);
  void ShowBoard();
  void FrameBoard();
  // Nothing for a name that is not a plain one.
  std::optional<std::string> GetFilename(std::string_view ext) const;

  SolutionPanel& inputSolution_;
  InputButtonValuesController& inputButtonValuesController_;
  CodePanel& inputStrings_;
  Toolbar inputSettings_;
  Handle<EditorGrid> grid_;

  BoardMatrix boardMatrix_;
  Level level_;
  Level savedLevel_;  // as level_ was when it was last opened or saved
  bool warnedOfUnsaved_ = false;
  bool isPlaymode_ = false;
};

}  // namespace qv
