/*
 * Splits the selected cell's comma-separated text into six fields and joins them again after an
 * edit. Each finished edit goes through GetValuesFromInputs, which hands the joined text to
 * EditorController and then shows what the editor's matrix holds. Until a cell is selected isSet
 * is false, and nothing is written.
 */
#include "editor/cell_panel.h"

#include <fmt/core.h>

#include "editor/editor_controller.h"
#include "editor/level_draft.h"
#include "editor/name_tables.h"

namespace qv {
namespace {

constexpr char kWall[] = "W";
constexpr char kFloor[] = "C";
constexpr int kLongestName = 16;

}  // namespace

InputButtonValuesController& InputButtonValuesController::Create(Object& canvas) {
  auto& panel = editor::Panel::Create(canvas, "CellPanel", {1080, 136}, {-540, -458}, {-40, -260});
  return panel.object().Add<InputButtonValuesController>(panel);
}

InputButtonValuesController::InputButtonValuesController(editor::Panel& sheet)
    : panel(sheet), coords(editor::Caption(sheet.object(), "Coords", "", {-440, 0, 150, 100}, 44)) {
  coords.style.minSize = 24;
  for (int i = 0; i < std::ssize(inputFields); ++i) {
    const ui::Box box{-208 + 288 * static_cast<float>(i % 3), i < 3 ? 27.0f : -25.0f, 280, 46};
    inputFields[i] = &editor::Field(sheet.object(), fmt::format("Field{}", i), box, kLongestName,
                                    i == 0 ? "ground" : fmt::format("layer {}", i));
    inputFields[i]->EditEnded.Bind([this] { GetValuesFromInputs(); });
    inputFields[i]->Submitted.Bind([this] { wantsFocus_ = true; });
  }
}

void InputButtonValuesController::ResetValues() {
  isSet = false;
  coords.text = "No cell selected";
  // Comes after isSet is cleared, as Show copies isSet into each field's interactable.
  Show("");
}

void InputButtonValuesController::SetValuesToInputs(int row, int column) {
  row_ = row;
  column_ = column;
  isSet = true;
  coords.text = CellName(row, column);
  Show(EditorController::instance->boardMatrixString(row, column));
  SetFocus();
}

void InputButtonValuesController::SetInputValue(std::string_view value) {
  // A layer takes the lowest empty field. With all six filled there is none, and the press does
  // nothing.
  InputField* field = LevelDraft::IsLayerName(value) ? GetFirstEmptyInput() : inputFields.front();
  if (!isSet || !field) return;
  field->SetText(value);
  GetValuesFromInputs();
  wantsFocus_ = true;
}

// Not sooner, or the next field would take the same Enter for its own.
void InputButtonValuesController::LateUpdate() {
  if (std::exchange(wantsFocus_, false)) SetFocus();
}

InputField* InputButtonValuesController::GetFirstEmptyInput() const {
  const auto found = std::ranges::find(inputFields, "", &InputField::text);
  return found == inputFields.end() ? nullptr : *found;
}

void InputButtonValuesController::SetFocus() {
  InputField* field = GetFirstEmptyInput();
  // On a bare wall the first empty field is the lowest layer, but the focus goes to the ground,
  // which has to change first. When no field is empty it goes to the last.
  if (field == inputFields[1] && inputFields[0]->text() == kWall) field = inputFields[0];
  (field ? field : inputFields.back())->Focus();
}

void InputButtonValuesController::GetValuesFromInputs() {
  if (!isSet) return;
  // Anything but the floor's name becomes wall, a blank or misspelt ground included.
  std::string text = UpperCase(inputFields[0]->text()) == kFloor ? kFloor : kWall;
  for (const InputField* field : inputFields | std::views::drop(1)) {
    const std::string name = UpperCase(field->text());
    // Blank and unknown names are skipped, so a gap between two layers closes and the upper one
    // moves down.
    if (LevelDraft::IsLayerName(name)) text += "," + name;
  }
  EditorController::instance->SetCellText(row_, column_, text);
  // Read back from the editor, because SetCellText may have refused the text and kept the old
  // stack.
  Show(EditorController::instance->boardMatrixString(row_, column_));
}

void InputButtonValuesController::Show(std::string_view cellText) {
  for (InputField* field : inputFields) {
    const std::string_view name = cellText.substr(0, cellText.find(','));
    // The last name has no comma after it, so the min stops the cut at the end of the text. From
    // then on the names are empty, which blanks the remaining fields.
    cellText.remove_prefix(std::min(cellText.size(), name.size() + 1));
    field->SetText(name);
    field->interactable = isSet;
  }
}

}  // namespace qv
