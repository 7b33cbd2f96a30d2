/*
 * Shows the solution as rows of two fields and gives it back as a list. When an edit ends, the row
 * tidies its text and has the controller rebuild the level. SetValues fills the rows in order from
 * a pool that grows and never shrinks. A header is a row of the same kind, with its fields hidden
 * and empty. Enter in a row with a valid rack moves the focus on, by way of nextFocus_.
 */
#include "editor/solution_panel.h"

#include <fmt/core.h>

#include "editor/editor_controller.h"
#include "editor/name_tables.h"

namespace qv {
namespace {

constexpr int emptySolutionInputs = 2;
// What a row that holds no entry shows.
const SolutionPair emptySolution{};
constexpr int kEntriesPerColumn = 20;
// The extra row is the header, so headers fall on rows 0, 21, 42 and so on.
constexpr int kRowsPerColumn = kEntriesPerColumn + 1;

constexpr Vec2 kPitch{180, 48};
constexpr Vec2 kPadding{14, 16};
constexpr ui::Box kBombBox{-48, 0, 78, 44};
constexpr ui::Box kPositionBox{40, 0, 94, 44};

bool IsHeader(int row) { return row % kRowsPerColumn == 0; }

// The title takes the line above the first row.
Vec2 PlaceOf(int column, int line) {
  return (kPadding + kPitch * (Vec2(column, line) + 0.5f)) * Vec2(1, -1);
}

}  // namespace

InputSolutionController::InputSolutionController(Object& row)
    : inputBomb(editor::Field(row, "Bomb", kBombBox, 2)),
      inputPosition(editor::Field(row, "Position", kPositionBox, 5)),
      textBomb(editor::Caption(row, "TextBomb", "Rack", kBombBox, 24)),
      textPosition(editor::Caption(row, "TextPosition", "Cell", kPositionBox, 24)) {
  for (InputField* field : {&inputBomb, &inputPosition}) {
    field->EditEnded.Bind([this] { EndEdit(); });
  }
}

void InputSolutionController::SetType(bool isLabel) {
  // Captions and fields lie on the same two boxes, so one pair has to be hidden.
  for (Text* label : {&textBomb, &textPosition}) label->object().SetActive(isLabel);
  for (InputField* field : {&inputBomb, &inputPosition}) field->object().SetActive(!isLabel);
}

void InputSolutionController::SetValues(const SolutionPair& solution) {
  inputBomb.SetText(solution.bomb);
  inputPosition.SetText(solution.position);
}

SolutionPair InputSolutionController::GetValues() const {
  return {UpperCase(inputBomb.text()), UpperCase(inputPosition.text())};
}

bool InputSolutionController::HasValidInput() const {
  // No rack has an empty name, which is what keeps headers and blank rows out of the panel's
  // GetValues.
  return Const::strToBomb(GetValues().bomb).has_value();
}

std::string InputSolutionController::ValidatedType(const std::string& bombType) {
  return Const::strToBomb(bombType) ? bombType : "";
}

void InputSolutionController::EndEdit() {
  const auto [bomb, position] = GetValues();
  // "r3" becomes "R3", and "Z9" becomes empty. The cell is not checked here. A row left without a
  // rack drops out of the solution, whatever its cell says.
  SetValues({ValidatedType(bomb), position});
  EditorController::instance->SaveDataToOutputStructures();
}

SolutionPanel& SolutionPanel::Create(Object& canvas) {
  auto& panel = editor::Panel::Create(canvas, "SolutionPanel", {0, 0}, {-534, 660}, {40, -260});
  return panel.object().Add<SolutionPanel>(panel);
}

SolutionPanel::SolutionPanel(editor::Panel& sheet) : panel(sheet) {
  Text& title = editor::Caption(sheet.object(), "Title", "Solution", {0, 0, kPitch.x, 0}, 30);
  title.object().Anchored(Anchor::TopLeft).At(PlaceOf(0, 0));
}

std::vector<SolutionPair> SolutionPanel::GetValues() const {
  std::vector<SolutionPair> solution;
  for (const InputSolutionController* row : pooledSolutionInput) {
    if (row->HasValidInput()) solution.push_back(row->GetValues());
  }
  return solution;
}

void SolutionPanel::SetValues(const std::vector<SolutionPair>& solution) {
  const int entries = static_cast<int>(solution.size()) + emptySolutionInputs;
  // Rounds up, and each column then adds a header. 19 moves and 2 blank rows are 21 entries, which
  // take 2 columns and 23 rows.
  const int columns = (entries + kEntriesPerColumn - 1) / kEntriesPerColumn;
  const int rows = entries + columns;
  while (std::ssize(pooledSolutionInput) < rows) AddRow();

  auto next = solution.begin();
  // Covers the whole pool and not just the rows on show, because GetValues reads hidden rows too
  // and would count their old text.
  for (int k = 0; k < std::ssize(pooledSolutionInput); ++k) {
    const bool isFilled = !IsHeader(k) && next != solution.end();
    pooledSolutionInput[k]->SetValues(isFilled ? *next++ : emptySolution);
    pooledSolutionInput[k]->object().SetActive(k < rows);
  }
  // The line added to the rows is the title's.
  object().Sized(kPitch * Vec2(columns, std::min(rows, kRowsPerColumn) + 1) + 2.0f * kPadding);
  panel.MoveTo(object().position);
}

void SolutionPanel::SetSolutionInputsInteractable(bool value) {
  for (InputSolutionController* row : pooledSolutionInput) {
    row->inputBomb.interactable = row->inputPosition.interactable = value;
  }
}

void SolutionPanel::AddRow() {
  const int k = static_cast<int>(pooledSolutionInput.size());
  Object& place = object().AddChild(fmt::format("Row{}", k)).Anchored(Anchor::TopLeft);
  place.At(PlaceOf(k / kRowsPerColumn, k % kRowsPerColumn + 1));
  auto& row = place.Add<InputSolutionController>(place);
  row.SetType(IsHeader(k));
  // Capturing `row` by reference binds the component and not a local of AddRow, so the handlers
  // work for as long as the row exists.
  row.inputBomb.Submitted.Bind([this, &row] {
    if (row.HasValidInput()) nextFocus_ = &row.inputPosition;
  });
  row.inputPosition.Submitted.Bind([this, &row, k] {
    if (row.HasValidInput()) nextFocus_ = &NextEntry(k).inputBomb;
  });
  pooledSolutionInput.push_back(&row);
}

InputSolutionController& SolutionPanel::NextEntry(int row) const {
  // After row 20 comes row 22, since 21 is a header. The blank rows that SetValues adds give its
  // last entry a next one.
  return *pooledSolutionInput[IsHeader(row + 1) ? row + 2 : row + 1];
}

// Not sooner, or the next field would take the same Enter for its own.
void SolutionPanel::LateUpdate() {
  // The pointer is cleared as it is read, so the focus moves once and not in each frame.
  if (nextFocus_) std::exchange(nextFocus_, nullptr)->Focus();
}

}  // namespace qv
