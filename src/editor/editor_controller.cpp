/*
 * Runs the level editor: it creates, loads, edits, plays, saves and exports a level, and ties the
 * panels to the board. boardMatrix_ holds the cells and the solution panel the moves, and
 * ReadLevel joins the two into level_ and counts the racks from the moves. Edits end in
 * SaveDataToOutputStructures, which starts the board again when the level has changed and its
 * racks fit. savedLevel_ is the copy of level_ taken at an open or a save.
 */
#include "editor/editor_controller.h"

#include <fmt/core.h>

#include <filesystem>

#include "board/board_controller.h"
#include "editor/cell_panel.h"
#include "editor/code_panel.h"
#include "editor/editor_grid.h"
#include "editor/level_draft.h"
#include "editor/solution_panel.h"
#include "engine/camera.h"
#include "model/game_variables.h"
#include "model/parsing.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/game_controller.h"
#include "shell/loader_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr int kRing = 2;  // rows or columns of wall around what can be edited
// A file may hold racks of thousands, which no panel could list.
constexpr std::size_t kMostMoves = 999;

// The canvas between the toolbar and the cell panel. The solution takes its share from the left.
constexpr Rect kRoom{{-534, -452}, {534, 750}};
constexpr float kNarrowestRoom = 480;
constexpr float kClosestStart = 6;

void Refuse(std::string_view why) { GameController::ShowMessage(why, ToastMode::Error); }

std::string LevelsFolder() { return Platform::instance->options().dataDir + "/Levels/"; }

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// The editor plays as a newcomer, who has no gifts, quests or bonuses to get in the way. Only the
// player's settings stay.
void BecomeDesigner(GameVariables& profile) {
  // Copied first, because SetDefaultValues overwrites the settings that are put back below.
  const Profile player = profile;
  profile.SetDefaultValues();
  profile.dataLoaded = player.dataLoaded;
  profile.musicOn = player.musicOn;
  profile.effectsOn = player.effectsOn;
  profile.SetMessageDisplayed(MessageFlag::WorldWelcome);
  profile.glimoHat = profile.glimoBeard = profile.glimoGlasses = profile.glimoWeapon = 1;
  profile.glimoHatColor = 7;
}

void AnnounceOutcome(int dialogType) {
  if (!DialogType::IsWin(dialogType)) return Refuse("Out of bombs. Stop goes back to editing.");
  GameController::ShowMessage("Solved! Stop goes back to editing.", ToastMode::Info);
}

}  // namespace

EditorController::EditorController(Object& canvas)
    : inputSolution_(SolutionPanel::Create(canvas)),
      inputButtonValuesController_(InputButtonValuesController::Create(canvas)),
      inputStrings_(CodePanel::Create(canvas)),
      inputSettings_(canvas) {}

void EditorController::OnEnable() {
  // The first open has no board yet and changes the scene instead, so its grid is drawn from here
  // once the scene is there.
  Listen(LoaderController::SceneChanged, [this](std::string_view) { ShowBoard(); });
  Listen(ActiveBoard::GameCompleted, AnnounceOutcome);
}

void EditorController::Start() {
  std::error_code ignored;  // a save will tell
  std::filesystem::create_directories(LevelsFolder(), ignored);
  BecomeDesigner(*GameVariables::instance);
  OptionsController::instance->UpdatePortrait();
  ActivateInputs(true);
}

// True goes back to the start page: the panels are hidden, the size fields reset and the level
// dropped. False swaps what is on show and leaves the level alone.
void EditorController::ActivateInputs(bool value) {
  inputSettings_.ActivateInputs(value);
  inputSolution_.object().SetActive(!value);
  inputButtonValuesController_.object().SetActive(!value);
  inputStrings_.object().SetActive(!value);
  if (!value) return;
  inputSettings_.helpPage.SetActive(true);
  inputSettings_.inputRows.SetText("12");
  inputSettings_.inputCols.SetText("9");
  boardMatrix_ = {};
  level_ = savedLevel_ = {};
}

std::optional<std::string> EditorController::GetFilename(std::string_view ext) const {
  const std::string& name = inputSettings_.inputSaveToFileName.text();
  const bool isBlank = name.find_first_not_of(' ') == name.npos;
  // With both slashes and a leading dot refused, neither a folder nor ".." can get into the path
  // built below.
  if (isBlank || name.starts_with('.') || name.find_first_of("/\\") != name.npos) {
    Refuse("Give the file a plain name, with no folder in it.");
    return std::nullopt;
  }
  return fmt::format("{}{}{}", LevelsFolder(), name, ext);
}

void EditorController::InstantiateInputs() {
  const auto file = GetFilename(".json");
  if (!file) return;
  if (Exists(*file)) return Refuse("File already exists. Choose a different name.");
  const auto rows = ParseInteger<int>(inputSettings_.inputRows.text());
  const auto cols = ParseInteger<int>(inputSettings_.inputCols.text());
  if (!rows || !cols) return Refuse("Rows and columns must be whole numbers.");
  const auto withRing = [](int size) {
    // Clamped before the ring is added, so 0 rows become 1 and are stored as 3, and a size that is
    // too large ends at kMaxSize.
    return std::clamp(size, 1, Level::kMaxSize - kRing) + kRing;
  };
  Open(Level({}, BoardMatrix(withRing(*rows), withRing(*cols), {TileCode::Wall})));
}

void EditorController::LoadDataFromFile() {
  const auto file = GetFilename(".json");
  if (!file) return;
  if (!Exists(*file)) return Refuse("File Not Found.");
  // Filled and checked as a local, so a refused file leaves the editor as it was.
  Level level;
  if (!level.CreateFromJSON(ReadFile(*file).value_or("")) ||
      std::min(level.rows, level.cols) <= kRing) {
    return Refuse("The file is damaged, and cannot be opened.");
  }
  level.solution = LevelDraft::SolutionOf(level);
  if (level.solution.size() > kMostMoves) return Refuse("The file has too many bombs to list.");
  // Checked in the spellable form, which is the one that Open puts into boardMatrix_.
  if (const auto fault = LevelDraft::FindPlacementFault(LevelDraft::Spellable(level.GetBoard()))) {
    return Refuse("The file cannot be opened: " + *fault);
  }
  Open(level);
}

void EditorController::Open(const Level& level) {
  ActivateInputs(false);
  inputSettings_.inputRows.SetText(std::to_string(level.rows - kRing));
  inputSettings_.inputCols.SetText(std::to_string(level.cols - kRing));
  inputSettings_.ShowUnsaved(false);
  inputButtonValuesController_.ResetValues();
  inputStrings_.SetActivePanel(0);
  inputSolution_.SetValues(level.solution);
  inputSolution_.panel.SetAnchoredPosition(level.positionSolution);
  inputButtonValuesController_.panel.SetAnchoredPosition(level.positionCellValues);
  inputStrings_.panel.SetAnchoredPosition(level.positionInputStrings);

  // The matrix and the solution panel must both be filled before ReadLevel, which builds level_
  // from them and not from the argument.
  boardMatrix_ = LevelDraft::Spellable(level.GetBoard());
  ReadLevel();
  // Copied from level_ after it was read back, so what Spellable or the panel has altered in the
  // file's level does not count as an unsaved change.
  savedLevel_ = level_;
  // The answer is not used: a level with too many racks still opens for editing, with a message,
  // and TogglePlaymode keeps it from being played.
  CheckRacks();
  if (!BoardController::instance) return GameController::ChangeScene(SceneName::Board);
  BoardController::instance->StartGameEditor();
  ShowBoard();
}

void EditorController::WriteDataToFile() {
  const auto file = GetFilename(".json");
  if (!file) return;
  // The panels' positions go into this copy and not into level_, so moving a panel is no change to
  // the level.
  Level level = level_;
  level.positionSolution = inputSolution_.panel.anchoredPosition();
  level.positionCellValues = inputButtonValuesController_.panel.anchoredPosition();
  level.positionInputStrings = inputStrings_.panel.anchoredPosition();
  if (!WriteFileAtomically(*file, level.SaveToString())) {
    return Refuse("The level could not be saved.");
  }
  // Reached once the file is written, so after a failed save the changes still count as unsaved.
  savedLevel_ = level_;
  inputSettings_.ShowUnsaved(false);
}

void EditorController::ExportDataToFile() {
  const auto file = GetFilename(".txt");
  if (!file) return;
  const auto source = LevelDraft::LevelSourceExport(level_);
  if (!source) return Refuse("There is nothing but wall to export.");
  if (!WriteFileAtomically(*file, *source)) return Refuse("The level could not be exported.");
  GameController::ShowMessage(inputSettings_.inputSaveToFileName.text() + ".txt Exported.",
                              ToastMode::Info);
}

void EditorController::CloseLevel() {
  // The first close with changes sets the flag and warns, and the second finds it set and goes on.
  // A further edit clears it, so the next close warns again.
  if (hasUnsavedChanges() && !std::exchange(warnedOfUnsaved_, true)) {
    return Refuse("There are unsaved changes. Close again to drop them.");
  }
  // Must come before ActivateInputs, since leaving play mode switches the cell and code panels on
  // again and the start page has to hide them.
  if (isPlaymode_) SetPlaymode(false);
  ActivateInputs(true);
}

void EditorController::TogglePlaymode() {
  if (isPlaymode_) return OptionsController::instance->OnEditorPlaymodeButtonClicked();
  if (level_.bombs.empty()) return Refuse("List a move in the solution first: it makes the racks.");
  if (CheckRacks()) SetPlaymode(true);
}

void EditorController::SetPlaymode(bool playing) {
  isPlaymode_ = playing;
  inputSettings_.ShowPlaymode(playing);
  inputSolution_.SetSolutionInputsInteractable(!playing);
  inputButtonValuesController_.object().SetActive(!playing);
  inputStrings_.object().SetActive(!playing);
  grid_->SetCellsActive(!playing);
  OptionsController::instance->SetEndEditorPlaymodeButtonActive(playing);
  BoardController::instance->StartGameEditor();
}

void EditorController::SelectCell(int row, int column) {
  inputButtonValuesController_.SetValuesToInputs(row, column);
  grid_->SetEditorMarker(row, column);
}

void EditorController::SetInputValue(std::string_view value) {
  inputButtonValuesController_.SetInputValue(value);
}

std::string EditorController::boardMatrixString(int row, int column) const {
  return LevelDraft::CellText(boardMatrix_(row, column));
}

void EditorController::SetCellText(int row, int column, std::string_view text) {
  CellStack& cell = boardMatrix_(row, column);
  // The new stack goes in before the check, because FindPlacementFault looks at the whole matrix.
  // On a fault the old one is put back, and the cell panel, which reads the cell next, shows that.
  const CellStack before = std::exchange(cell, LevelDraft::GetValuesAsIntList(text));
  if (const auto fault = LevelDraft::FindPlacementFault(boardMatrix_)) {
    cell = before;
    return Refuse(*fault);
  }
  SaveDataToOutputStructures();
}

void EditorController::SaveDataToOutputStructures() {
  const Level before = level_;
  // Measured before ReadLevel, which refills the solution panel and may change its width. The
  // board is framed again only if it did.
  const float solutionWidth = inputSolution_.object().size.x;
  // Needed even when the level turns out the same, as it also writes the accepted values over what
  // was typed in the panels.
  ReadLevel();
  if (level_ == before) return;
  warnedOfUnsaved_ = false;
  inputSettings_.ShowUnsaved(hasUnsavedChanges());
  if (inputSolution_.object().size.x != solutionWidth) FrameBoard();
  // With too many racks the edit stays in level_, but the board is not started again until they
  // fit.
  if (CheckRacks()) BoardController::instance->StartGameEditor();
}

void EditorController::ReadLevel() {
  const std::vector<SolutionPair> boardSolution = inputSolution_.GetValues();
  level_ = Level(LevelDraft::RacksOf(boardSolution), boardMatrix_, boardSolution);
  // Shows the moves as they were understood, in place of the text that was typed.
  inputSolution_.SetValues(boardSolution);
  inputStrings_.ShowRacks(level_.bombs);
}

bool EditorController::CheckRacks() const {
  const bool fit = std::ssize(level_.bombs) <= LevelDraft::kMostRacks;
  if (!fit) Refuse("Use maximum 18 racks (17 for Countdown)!");
  return fit;
}

void EditorController::ShowBoard() {
  // Scene changes call this too, and not every scene has a board.
  if (!BoardController::instance) return;
  inputSettings_.helpPage.SetActive(false);
  // The old grid goes first, as the new level may have another size.
  if (grid_) grid_->object().Destroy();
  grid_ = EditorGrid::DrawEditorGrid(BoardController::instance->object(), level_.rows, level_.cols);
  FrameBoard();
}

void EditorController::FrameBoard() {
  Rect room = kRoom;
  // The solution panel pushes the left edge in, but at least 480 stays for the board. A panel 400
  // wide gives -134. One of 700 would give 166, so the edge stops at 54.
  room.min.x = std::min(room.min.x + inputSolution_.object().size.x, room.max.x - kNarrowestRoom);
  const Vec2 size(level_.cols, level_.rows);
  // For 11 columns and 14 rows the middle is the board's position plus (5, 7.5).
  const Vec2 middle = BoardController::instance->object().position + (size + Vec2(-1, 1)) / 2.0f;

  Camera& camera = *Camera::instance;
  // Lifted so that the last board's limits have no say in the fit. The new ones are worked out
  // from the fitted view, so they come last.
  camera.limits.reset();
  camera.Fit({Rect::Around(middle, size), room}, kClosestStart);
  camera.maxSize = camera.orthographicSize() * 1.5f;
  // If the fitted view were 12 by 20 and the board 11 by 14, the limits would be 29 by 44 around
  // the camera.
  camera.limits = Rect::Around(camera.position(), camera.ViewSize() * 1.5f + size);
}

}  // namespace qv
