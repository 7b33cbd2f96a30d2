/*
 * Builds the editor's bar and its help page, and turns key presses into calls to the controller.
 * The bar has two groups of commands on the same strip, one for opening a level and one for
 * editing it, and ActivateInputs swaps them. The keys hold no state of the level; the Show methods
 * only change how Play and Save look.
 */
#include "editor/toolbar.h"

#include "editor/editor_controller.h"
#include "shell/mascot.h"

namespace qv {
namespace {

constexpr float kBarHeight = 204;
constexpr float kLine = -30;
constexpr int kLongestFileName = 18;

// This repeats names that are set elsewhere, such as the captions New, Load and Play, the code C
// and the rack R3. Whoever renames one of those has to change it here as well.
constexpr char kHelp[] =
    "Give the board a size and the file a name, then press New. Load opens NAME.json from "
    "Levels, in the game's data folder.\n\n"
    "Click a cell, then press code buttons or type. Cells start as wall: lay C, the floor, "
    "then stack obstacles on it. Empty a field to take its layer off.\n\n"
    "List the moves under Solution, such as R3 for a red bomb of strength 3. They make the racks."
    "\n\nPress Play to try the level. Drag a panel to move it, drag the board to pan, and turn the "
    "wheel to zoom.";

Object& AddHelpPage(Object& canvas) {
  Object& page = ui::Picture(canvas, "HelpPage", "", {}).object().Stretched();
  page.Add<HitArea>();
  Mascot::AddPortrait(page, "Mascot").At(0, 380).Scaled(0.9f);
  Object& sheet =
      ui::Picture(page, "Sheet", "ui/kit/panel", {0, -340, 960, 1000}, ui::kSheet).object();
  editor::Caption(sheet, "Text", kHelp, {0, 0, 840, 880}, 38, Anchor::Left).style.lineSpacing =
      0.9f;
  return page;
}

Object& AddBar(Object& canvas) {
  const Vec2 screen = Screen::kCanvasSize;
  // Positions count from the middle of the screen, so this puts the bar's upper edge on the
  // screen's. The sheet reaches 40 past the bar at the top and the sides, while its lower edge
  // meets the bar's: 20 - 244 / 2 is -102, and so is -204 / 2.
  const ui::Box box{0, (screen.y - kBarHeight) / 2, screen.x, kBarHeight};
  Object& bar = ui::Group(canvas, "Toolbar", box);
  bar.Add<HitArea>();
  // Only the sheet's lower edge is on the screen.
  ui::Picture(bar, "Sheet", "ui/kit/card", {0, 20, screen.x + 80, kBarHeight + 40}, ui::kSheet);
  editor::Caption(bar, "Title", "Editor", {-420, 60, 200, 0}, 38, Anchor::Left);
  FPSDisplay::Create(canvas);
  return bar;
}

InputField& AddInput(Object& bar, std::string_view name, std::string_view caption, float x,
                     float width, int characterLimit) {
  editor::Caption(bar, "Caption", caption, {x, kLine + 36, width, 0}, 24);
  return editor::Field(bar, name, {x, kLine - 12, width, 58}, characterLimit);
}

// `place` counts from the left.
Button& AddCommand(Object& group, std::string_view caption, int place, int places,
                   void (EditorController::*command)(), Tint tint = ColorCode::Theme) {
  // The places share 514 units from x = 14 on. With 4 places the pitch is 128.5, so place 0 is
  // centered at 78.25 and is 120.5 wide, which leaves a gap of 8.
  constexpr float kLeft = 14, kWidth = 514;
  const float pitch = kWidth / static_cast<float>(places);
  const ui::Box box{kLeft + pitch * (static_cast<float>(place) + 0.5f), kLine, pitch - 8, 84};
  // The instance is looked up at the press and not here, because the bar is a member of the
  // controller and is built while the controller itself is still being constructed.
  return editor::TextKey(
      group, std::string(caption) + "Level", caption, box,
      [command] { (EditorController::instance->*command)(); }, tint);
}

}  // namespace

// Members are initialized in the order in which the class declares them, not in the order of this
// list. `bar` must therefore be declared before the inputs and both groups, and `editing_` before
// `save_` and `play_`.
Toolbar::Toolbar(Object& canvas)
    : helpPage(AddHelpPage(canvas)),
      bar(AddBar(canvas)),
      inputRows(AddInput(bar, "InputRows", "Rows", -476, 90, 4)),
      inputCols(AddInput(bar, "InputCols", "Cols", -378, 90, 4)),
      inputSaveToFileName(AddInput(bar, "InputFileName", "File name", -162, 326, kLongestFileName)),
      opening_(bar.AddChild("Opening")),
      editing_(bar.AddChild("Editing")),
      save_(AddCommand(editing_, "Save", 1, 4, &EditorController::WriteDataToFile)),
      play_(AddCommand(editing_, "Play", 0, 4, &EditorController::TogglePlaymode)) {
  AddCommand(opening_, "New", 0, 2, &EditorController::InstantiateInputs, ui::kPrimary);
  AddCommand(opening_, "Load", 1, 2, &EditorController::LoadDataFromFile);
  AddCommand(editing_, "Export", 2, 4, &EditorController::ExportDataToFile);
  AddCommand(editing_, "Close", 3, 4, &EditorController::CloseLevel);
}

// True is for choosing a level: the fields can be edited, and New and Load show. False locks the
// size and the file name and shows the editing commands instead.
void Toolbar::ActivateInputs(bool value) {
  for (InputField* input : {&inputRows, &inputCols, &inputSaveToFileName}) {
    input->interactable = value;
    input->object().alpha = value ? 1 : 0.6f;
  }
  opening_.SetActive(value);
  editing_.SetActive(!value);
}

void Toolbar::ShowPlaymode(bool playing) {
  // Only the caption changes. The key's command is TogglePlaymode in both states, so it starts and
  // stops the test alike.
  play_.object().GetInChildren<Text>()->text = playing ? "Stop" : "Play";
}

void Toolbar::ShowUnsaved(bool unsaved) {
  // With changes unsaved, Save takes the tint that New has. Otherwise it goes back to the default
  // that AddCommand gave it.
  editor::Retint(save_, unsaved ? ui::kPrimary : ColorCode::Theme);
}

}  // namespace qv
