/*
 * Drives the level editor as its user would, by filling fields, tapping buttons and typing cell
 * codes and solution rows, then checks the edited level, the board, the files and the toasts.
 * Cells are named by a row letter and a column number, and the matrix has a rim of wall around
 * them, so A 1 is (1,1). The racks are not entered directly but follow from the solution. A play
 * test runs on the same board and leaves the level as edited. Reading the toasts also clears them,
 * so a check covers only what came since the last read.
 */
#include <filesystem>

#include "board/pieces/tile_controller.h"
#include "driver/board_play.h"
#include "driver/editor_play.h"
#include "driver/lesson_play.h"
#include "editor/code_panel.h"
#include "editor/editor_controller.h"
#include "editor/name_tables.h"
#include "engine/application.h"
#include "engine/ui/image.h"
#include "game_test.h"
#include "model/colors_controller.h"
#include "model/user_controller.h"
#include "platform/notification_scheduler.h"
#include "platform/preference_file.h"
#include "shell/dialogs/panels_controller.h"
#include "views/board_sorting.h"

namespace qv {
namespace {

using namespace EditorPlay;
using namespace TileCode;
using testing::ElementsAre;
using testing::HasSubstr;

class EditorTest : public GameTest {
 protected:
  // The level as edited, which a play test leaves alone, whereas onBoard follows the bombs thrown.
  static const Level& level() { return EditorController::instance->editedLevel(); }
  static const BoardMatrix& onBoard() { return BoardPlay::Current().tiles.boardMatrix(); }

  std::string File(std::string_view name) const { return LevelsFolder(*this).append(name); }
  // The toasts since the last call.
  std::string Toasts() { return std::exchange(toasts_, ""); }

  // Builds a board of 12 by 9 cells with floor only at E 4 to E 6, a barrel on the left and two
  // red snails on the right. The solution is a Double without a position, then two red bombs and a
  // plain one at E 5, which makes three racks.
  void BuildGarden() {
    NewLevel(*this, "garden", 12, 9);
    Put(*this, "E 4", {"C", "BARREL"});
    Put(*this, "E 5", {});
    Type("c\n");
    Put(*this, "E 6", {"C"});
    Type("snail_red\nsnail_red\n");
    Tap("Row1/Bomb");
    Type("bd\n\nr1\ne 5\nr1\ne 5\nw1\ne 5\n");
  }

  void WinGarden() {
    BoardPlay::Throw(*this, BombTypeCode::Red, 1, 5, 5);
    BoardPlay::Throw(*this, BombTypeCode::Red, 1, 5, 5);
    // A plain bomb thrown by the caller may have taken the barrel already, and the only plain rack
    // holds one bomb.
    if (onBoard().Layers(5, 4) > 0) BoardPlay::Throw(*this, BombTypeCode::Plain, 1, 5, 5);
  }

 private:
  std::string toasts_;
  // Declared after toasts_, so the subscription ends before the string it writes to is destroyed.
  Subscription listening_ = UserController::ToastRequested.Subscribe(
      [this](const ToastRequest& toast) { toasts_ += toast.text; });
};

TEST_F(EditorTest, ALevelIsBuiltWonSavedLoadedAndExported) {
  StartEditor(*this);
  BuildGarden();
  // The 12 by 9 cells plus one row or column of wall on each side.
  BoardMatrix board(14, 11, {Wall});
  board(5, 4) = {Floor, Barrel};
  board(5, 5) = {Floor};
  board(5, 6) = {Floor, 5231, 5231};
  EXPECT_EQ(onBoard(), board);

  Tap("PlayLevel");
  Wait(1);
  // Typing into the solution during a play test must have no effect: the saved file below still
  // begins with BD.
  Tap("Row1/Bomb");
  Type("v8\n");
  // A bomb in the air holds the play test open, so the button only raises a toast.
  BoardPlay::Launch(*this, BombTypeCode::Double, 1, 5, 5);
  Tap("EndEditorPlaymodeButton");
  EXPECT_EQ(Toasts(), "Wait for bombs to land.");
  BoardPlay::WaitForLanding(*this);
  WinGarden();
  EXPECT_THAT(Toasts(), HasSubstr("Solved!"));
  Wait(1);
  Tap("EndEditorPlaymodeButton");
  // Ending the play test puts back the obstacles that were thrown away.
  EXPECT_EQ(onBoard(), board);

  const Vec2 grip = PointOf(Get("SolutionPanel/Title"));
  Drag(grip, grip + Vec2(200, -100));
  const Vec2 dragged = Get("SolutionPanel").position;
  Tap("SaveLevel");
  const std::string file = ReadFile(File("garden.json")).value_or("");
  EXPECT_THAT(
      file,
      testing::StartsWith(
          R"({"rows":14,"cols":11,"bombs":[{"supply":1,"bombtype":900,"strength":1},)"
          R"({"supply":2,"bombtype":901,"strength":1},{"supply":1,"bombtype":930,"strength":1}],)"
          R"("solution":[{"bomb":"BD","position":""},{"bomb":"R1","position":"E 5"},)"
          R"({"bomb":"R1","position":"E 5"},{"bomb":"W1","position":"E 5"}],"hints":[],)"
          R"("autoObjects":[],"leaderboardId":"","limitedTimeValue":0.0,"positionSolution":{"x":)"));
  EXPECT_THAT(file, HasSubstr(R"("positionCellValues":{"x":-40.0,"y":-260.0,"z":0.0},)"
                              R"("positionInputStrings":{"x":-40.0,"y":-660.0,"z":0.0},)"
                              R"("boardMatrixJson":[{"x":0,"y":0,"values":[1]},{"x":0,"y":1,)"));
  Level saved;
  ASSERT_TRUE(saved.CreateFromJSON(file));
  Level expected(
      {{1, BombTypeCode::Plain, 1}, {1, BombTypeCode::Red, 2}, {1, BombTypeCode::Double, 1}}, board,
      {{"BD", ""}, {"R1", "E 5"}, {"R1", "E 5"}, {"W1", "E 5"}});
  // The drag of (200, -100) is checked to within one unit. The position read from the file then
  // goes into the expected level, so the full comparison does not fail on a fraction.
  EXPECT_NEAR(saved.positionSolution.x, 240, 1);
  EXPECT_NEAR(saved.positionSolution.y, -360, 1);
  expected.positionSolution = saved.positionSolution;
  expected.positionCellValues = {-40, -260};
  expected.positionInputStrings = {-40, -660};
  EXPECT_EQ(saved, expected);

  // Starts again to show that the board and the panel's place come from the file and not from
  // memory.
  StartEditor(*this);
  Fill(*this, "InputFileName", "garden");
  Tap("LoadLevel");
  WaitForScene(SceneName::Board);
  EXPECT_EQ(onBoard(), board);
  EXPECT_LT(Length(Get("SolutionPanel").position - dragged), 0.01f);
  Tap("ExportLevel");
  EXPECT_EQ(Toasts(), "garden.txt Exported.");
  const std::string w = "new List<int>() {W}";
  // The export cuts the board down to its contents and one rim of wall: floor in row 5, columns 4
  // to 6, gives 3 rows by 5 columns. The first and last rows are therefore five walls.
  const std::string walls = fmt::format("{{{0},{0},{0},{0},{0}}}", w);
  EXPECT_EQ(ReadFile(File("garden.txt")),
            "public static Level level_XX_XX = new Level(\nnew Bomb[] {\n"
            "new Bomb(1,BOMB_PLAIN,1),\nnew Bomb(1,BOMB_RED,2),\nnew Bomb(1,BOMB_DOUBLE,1),\n},\n"
            "new List<int>[3,5]\n{\n" +
                walls + ",\n{" + w +
                ",new List<int>() {C,BARREL},new List<int>() {C},"
                "new List<int>() {C,SNAIL_RED,SNAIL_RED}," +
                w + "},\n" + walls + "\n}\n);\n");
}

TEST_F(EditorTest, ThePlayersDataStayAsTheyWere) {
  StartAs([](Profile& player) {
    Profiles::Veteran(player);
    // Without a life an ordinary throw is refused, so the play tests below also show that the
    // editor does not ask for one.
    player.currentLives = 0;
    player.hints = 150;
    UserController::SaveInQueue();
  });
  // Losing focus comes before quitting, so that what the game stores at that point is part of the
  // state being compared.
  Send({InputEvent::Kind::FocusLost});
  Quit();
  // Reads both files from disk, the preferences into the map and the notifications as raw text.
  const auto stored = [this] {
    PreferenceMap values;
    const PreferenceFile file(dataDir(), values);
    return std::pair(values, ReadFile(dataDir() + "/notifications.json"));
  };
  const auto before = stored();
  // Without a stored notification, the comparison at the end could pass by matching nothing with
  // nothing.
  ASSERT_THAT(before.second.value_or(""), HasSubstr("title"));

  SkipTime(3 * 24 * 3600);
  StartEditor(*this);
  BuildGarden();
  Tap("PlayLevel");
  BoardPlay::Throw(*this, BombTypeCode::Plain, 1, 5, 5);
  Tap("PlayLevel");
  Tap("PlayLevel");
  WinGarden();
  EXPECT_THAT(Toasts(), HasSubstr("Solved!"));
  Send({InputEvent::Kind::FocusLost});
  SkipTime(30 * 24 * 3600);
  Frames(2);
  EXPECT_THAT(NotificationScheduler::instance->delivered(), testing::IsEmpty());
  Send({InputEvent::Kind::Terminated});
  Quit();
  EXPECT_EQ(stored(), before);
}

// On a first run, when every lesson is still due.
TEST_F(EditorTest, NoLessonAndNoDialogInterruptsAPlayTest) {
  StartEditor(*this);
  bool interrupted = false;
  // Looks after every frame and remembers a hit, since a panel or arrow could come and go between
  // two checks.
  afterEachFrame = [&] {
    interrupted |= !LessonPlay::Line(*this).empty() || Shows("TutorialBoardArrow") ||
                   Shows("TutorialCanvasArrow") ||
                   PanelsController::instance->panelAnimatingOrInScreen;
  };
  BuildGarden();
  Wait(3);
  Tap("PlayLevel");
  Wait(3);
  BoardPlay::Throw(*this, BombTypeCode::Plain, 1, 5, 5);
  WinGarden();
  Wait(5);
  // The hook refers to a local variable, so it goes before the test ends.
  afterEachFrame = nullptr;
  EXPECT_THAT(Toasts(), HasSubstr("Solved!"));
  EXPECT_FALSE(interrupted);
}

TEST_F(EditorTest, WhatCannotBeOpenedIsRefusedWithAToast) {
  StartEditor(*this);
  // Well-formed JSON whose obstacle does not fit the board. Loading must read the contents, not
  // just parse them, to refuse it.
  BoardMatrix crowded(4, 4, {Floor});
  crowded(1, 1).push_back(TileCode::Engine);
  ASSERT_TRUE(WriteFileAtomically(File("broken.json"), R"({"rows": 3, "cols")"));
  ASSERT_TRUE(WriteFileAtomically(File("crowded.json"), Level({}, crowded).SaveToString()));
  // The name is judged before the button's own work: paths are refused for new levels and for
  // loading alike. A damaged file still occupies its name, so a new level cannot take it.
  const struct {
    const char *name, *rows, *button, *toast;
  } cases[] = {{"", "5", "NewLevel", "plain name"},
               {"../escape", "5", "NewLevel", "plain name"},
               {"/etc/passwd", "5", "LoadLevel", "plain name"},
               {"broken", "5", "NewLevel", "File already exists. Choose a different name."},
               {"fresh", "2.5", "NewLevel", "whole numbers"},
               {"fresh", "5", "LoadLevel", "File Not Found."},
               {"broken", "5", "LoadLevel", "damaged"},
               {"crowded", "5", "LoadLevel", "ENGINE at A 1 sticks out"}};
  for (const auto& [name, rows, button, toast] : cases) {
    Fill(*this, "InputFileName", name);
    Fill(*this, "InputRows", rows);
    Tap(button);
    EXPECT_THAT(Toasts(), HasSubstr(toast));
    // A refusal must leave no half-opened level behind.
    EXPECT_FALSE(level().IsPlayable()) << toast;
  }
}

TEST_F(EditorTest, TheCellPanelCleansWhatIsTypedAndRefusesWhatDoesNotFit) {
  StartEditor(*this);
  NewLevel(*this, "cells", 4, 4);
  // With no cell selected, a code button has nowhere to write and the board stays wall.
  Tap("CodePanel/BOX");
  EXPECT_EQ(TextOf("Coords"), "No cell selected");
  EXPECT_EQ(onBoard(), BoardMatrix(6, 6, {Wall}));

  Put(*this, "B 2", {});
  Type("c");
  // The code skips a field and is in lower case. It moves down to the first free field and is put
  // in capitals.
  Fill(*this, "Field2", "engine_blue");
  EXPECT_EQ(TextOf("Field1"), "ENGINE_BLUE");
  EXPECT_EQ(TextOf("Field2"), "");
  const Level fitting = level();
  EXPECT_THAT(onBoard()(2, 2), ElementsAre(Floor, 5283));

  // The engine at B 2 also covers A 3, so a box there collides with it just as one in its own cell
  // does.
  for (const auto& [cell, code, toast] :
       {std::tuple("A 3", "BOX", "overlaps"), std::tuple("B 2", "BOX", "overlaps"),
        std::tuple("D 4", "CANNON", "CANNON at D 4 sticks out of the board.")}) {
    Put(*this, cell, {code});
    EXPECT_THAT(Toasts(), HasSubstr(toast));
    // A refused code is taken back whole, so the level equals the copy made before the three
    // attempts.
    EXPECT_EQ(level(), fitting);
  }

  Put(*this, "B 2", {});
  Fill(*this, "Field1", "");
  // A barrel is no floor. The lowest field does not keep it, and the cell falls back to wall.
  Fill(*this, "Field0", "barrel");
  EXPECT_THAT(onBoard()(2, 2), ElementsAre(Wall));
}

TEST_F(EditorTest, EveryFieldHoldsAsManyOfTheWidestLettersAsItTakes) {
  StartEditor(*this);
  const auto fillWide = [this](std::string_view field, int letters) {
    const std::string wide(letters, 'W');
    // Typed without Enter, so the text is measured while it is being edited. Once entered, a
    // made-up code would be cleared away.
    Tap(field);
    Type(wide);
    EXPECT_EQ(TextOf(field), wide);
    AuditTexts();
    EXPECT_THAT(problems(), testing::IsEmpty()) << field;
  };
  fillWide("InputRows", 4);
  fillWide("InputCols", 4);
  fillWide("InputFileName", 18);

  NewLevel(*this, "wide", 3, 3);
  Tap("Cells/A 1");
  fillWide("Field0", 16);
  fillWide("Field5", 16);
  fillWide("Row1/Bomb", 2);
  fillWide("Row1/Position", 5);
}

TEST_F(EditorTest, TheSolutionDropsUnknownRacksAndSurvivesHavingTooMany) {
  StartEditor(*this);
  NewLevel(*this, "racks", 3, 3);
  Fill(*this, "Row1/Bomb", "r9");
  EXPECT_EQ(TextOf("Row1/Bomb"), "");

  Tap("Row1/Bomb");
  // Two Enters per rack: one ends the bomb, the other passes over an empty position to the next
  // row.
  for (const RackName& rack : RackNames().first(18)) Type(rack.name + "\n\n");
  // Naming W1 again adds moves to a rack that is there already, so the limit on racks is not
  // touched until the next name.
  Type("w1\n\nw1\n\nw1\n\n");
  EXPECT_EQ(Toasts(), "");
  EXPECT_EQ(TextOf("Row22/Bomb"), "W1");
  Type("ba\n");
  EXPECT_EQ(Toasts(), "Use maximum 18 racks (17 for Countdown)!");
  Tap("PlayLevel");
  EXPECT_FALSE(EditorController::instance->isPlaymode());
  EXPECT_EQ(level().solution.size(), 22u);

  // Too many racks stop the play test but not saving, so work in progress can be kept. Loading it
  // raises the same toast again.
  Tap("SaveLevel");
  Tap("CloseLevel");
  // Clears the toasts of saving and closing, so the next check sees only the one from loading.
  Toasts();
  Tap("LoadLevel");
  EXPECT_EQ(Toasts(), "Use maximum 18 racks (17 for Countdown)!");
  Fill(*this, "Row23/Bomb", "");
  Tap("PlayLevel");
  EXPECT_TRUE(EditorController::instance->isPlaymode());
}

TEST_F(EditorTest, ARackRowChecksWhatIsTypedAndShowsTheRackAsTheSolutionHasIt) {
  StartEditor(*this);
  NewLevel(*this, "rows", 3, 3);
  // Two moves with the same bomb become one rack with a supply of 2.
  Fill(*this, "Row1/Bomb", "r3");
  Fill(*this, "Row2/Bomb", "r3");
  Tap("TabRacks");
  EXPECT_EQ(TextOf("Rack0/Type"), "BOMB_RED");
  EXPECT_EQ(TextOf("Rack0/Range"), "3");
  EXPECT_EQ(TextOf("Rack0/Supply"), "2");

  auto& row = *Get("Rack0").Get<InputBombController>();
  EXPECT_TRUE(row.hasValidInput());
  EXPECT_EQ(row.getValues(), Bomb(3, BombTypeCode::Red, 2));
  // Case does not matter, ranges 1 and 8 pass while 0 and 9 do not, and the supply has to be at
  // least 1. The refused rows have one bad value each, so it is clear which check turned them
  // down.
  const struct {
    const char *type, *range, *supply;
    bool valid;
  } rows[] = {{"bomb_fly", "1", "1", true},  {"BOX", "8", "99", true},
              {"BOMB_RED", "0", "2", false}, {"BOMB_RED", "9", "2", false},
              {"BOMB_RED", "3", "0", false}, {"BOMB_PINK", "3", "2", false},
              {"BOMB_RED", "", "2", false}};
  for (const auto& [type, range, supply, valid] : rows) {
    row.inputBombType.SetText(type);
    row.inputBombRange.SetText(range);
    row.inputBombSupply.SetText(supply);
    EXPECT_EQ(row.hasValidInput(), valid) << type << " " << range << " " << supply;
  }
  EXPECT_EQ(InputBombController::ValidatedType("BOMB_PINK"), "");
  EXPECT_EQ(InputBombController::ValidatedType("BOMB_GHOST"), "BOMB_GHOST");

  // What is typed is checked, but the racks are the solution's.
  Fill(*this, "Rack0/Type", "bomb_ghost");
  EXPECT_EQ(TextOf("Rack0/Type"), "BOMB_RED");
  EXPECT_EQ(TextOf("Rack0/Supply"), "2");
  EXPECT_EQ(level().bombs, std::vector{Bomb(3, BombTypeCode::Red, 2)});
  AuditTexts();
  EXPECT_THAT(problems(), testing::IsEmpty());
}

TEST_F(EditorTest, AFailedWriteOrAHastyCloseLosesNothing) {
  StartEditor(*this);
  NewLevel(*this, "safe", 3, 3);
  Tap("ExportLevel");
  EXPECT_THAT(Toasts(), HasSubstr("nothing but wall"));
  EXPECT_FALSE(ReadFile(File("safe.txt")));

  Put(*this, "A 1", {"C"});
  for (const auto& [button, file] :
       {std::pair("SaveLevel", "safe.json"), {"ExportLevel", "safe.txt"}}) {
    Tap(button);
    const auto old = ReadFile(File(file));
    ASSERT_TRUE(old);
    Put(*this, "A 1", {"BOX"});
    // The file is first written under its name with .part added. A folder of that name, with
    // something in it, makes the write fail without touching the finished file.
    std::filesystem::create_directories(File(file) + ".part/in the way");
    Tap(button);
    EXPECT_THAT(Toasts(), HasSubstr("could not be"));
    // The old contents must survive the failed write byte for byte.
    EXPECT_EQ(ReadFile(File(file)), old);
  }

  Tap("CloseLevel");
  EXPECT_THAT(Toasts(), HasSubstr("unsaved"));
  // The cell got its floor, one box in the save round and another in the export round; neither
  // failed write undid them.
  EXPECT_THAT(level().GetBoard()(1, 1), ElementsAre(Floor, Box, Box));
  // The first tap only warned. The second closes in spite of the unsaved changes.
  Tap("CloseLevel");
  EXPECT_TRUE(Shows("NewLevel"));
}

TEST_F(EditorTest, TheQuitQuestionWarnsOfUnsavedChangesAsCloseDoes) {
  StartEditor(*this);
  NewLevel(*this, "unsaved", 3, 3);
  // Asks to quit, notes whether the warning is shown and answers no, so the editor stays open for
  // the next question. The waits let the panel finish moving in and out.
  const auto askToQuit = [this] {
    PressBack();
    Wait(0.9f);
    EXPECT_TRUE(Shows("ExitPanel"));
    const bool warns = Shows("ExitPanel/UnsavedWarning");
    Tap("ExitPanel/NoButton");
    Wait(0.9f);
    return warns;
  };
  EXPECT_FALSE(askToQuit());
  Put(*this, "A 1", {"C"});
  EXPECT_TRUE(askToQuit());
  Tap("SaveLevel");
  EXPECT_FALSE(askToQuit());
}

TEST_F(EditorTest, ClosingTheWindowOverUnsavedChangesAsksFirst) {
  StartEditor(*this);
  NewLevel(*this, "unsaved", 3, 3);
  Put(*this, "A 1", {"C"});
  Send({InputEvent::Kind::CloseRequested});
  Wait(0.9f);
  EXPECT_FALSE(Application::IsQuitRequested());
  EXPECT_TRUE(Shows("ExitPanel/UnsavedWarning"));
  // A play test costs no life, so only the warning about the level belongs here.
  EXPECT_FALSE(Shows("ExitPanel/LifeWarning"));
  Tap("ExitPanel/NoButton");
  Wait(0.9f);
  // Answering no has to leave the unsaved level just as it was.
  EXPECT_THAT(level().GetBoard()(1, 1), ElementsAre(Floor));

  Tap("SaveLevel");
  Send({InputEvent::Kind::CloseRequested});
  Wait(0.9f);
  EXPECT_TRUE(Shows("ExitPanel"));
  EXPECT_FALSE(Shows("ExitPanel/UnsavedWarning")) << "nothing is lost by closing now";
  Tap("ExitPanel/YesButton");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(EditorTest, TheWallsOfTheGridFollowTheTheme) {
  for (const bool dark : {false, true}) {
    options.darkMode = dark;
    StartEditor(*this);
    NewLevel(*this, "walls", 3, 3);
    const Color wall = Get(CellName(1, 1) + "/Face").Get<Image>()->color;
    const Color paper = ColorsController::GetColor(ColorCode::Panel);
    // Compares the red channel alone, allowing less than 80 steps between wall and paper.
    EXPECT_LT(std::abs(wall.r - paper.r), 80) << (dark ? "dark" : "light") << ": no glare";
    // Quits inside the loop, so the next theme is met by a fresh start.
    Quit();
  }
}

TEST_F(EditorTest, AShippedLevelOpensWithItsRacksAndIsWonByItsSolution) {
  StartEditor(*this);
  OpenShippedLevel(*this, 2, 9);
  const Level& shipped = Util::GetLevelObject(2, 9);
  EXPECT_EQ(level().GetBoard(), shipped.GetBoard());
  Tap("PlayLevel");
  // The hints are the moves that solve the level; thrown in order, they win it only if the racks
  // built from them hold those bombs.
  for (const Hint& move : shipped.hints) {
    BoardPlay::Throw(*this, move.bombType, move.bombStrength, move.row, move.col);
  }
  EXPECT_THAT(Toasts(), HasSubstr("Solved!"));
}

TEST_F(EditorTest, TheLargestBoardIsAllInReach) {
  StartEditor(*this);
  NewLevel(*this, "huge", 40, 30);
  // 40 rows were asked for, and the field shows the number cut to 30.
  EXPECT_EQ(TextOf("InputRows"), "30");
  for (const auto& [row, col] : {std::pair(1, 1), {1, 30}, {30, 1}, {30, 30}}) {
    BoardPlay::TapCell(*this, row, col);
    Type("c\n");
    EXPECT_THAT(onBoard()(row, col), ElementsAre(Floor));
  }
  // After Z the row letters go on with AA, so AD is 26 + 4 = 30.
  EXPECT_EQ(TextOf("Coords"), "AD 30");
}

int CountObjects(const Object& root) {
  int count = 1;
  for (const Object& child : root.children()) count += CountObjects(child);
  return count;
}

TEST_F(EditorTest, AHundredRebuildsKeepTintsAndSortingAndGrowNothing) {
  StartEditor(*this);
  NewLevel(*this, "busy", 3, 3);
  Put(*this, "A 1", {"C", "SNAIL"});
  Put(*this, "C 2", {"C", "SNAIL"});
  int objects = 0;
  for (int rebuild = 0; rebuild < 100; ++rebuild) {
    // Rebuilds by turns recolour one snail and leave the other, so a tint lost in a rebuild shows
    // on the one that was not touched.
    Put(*this, rebuild % 2 == 0 ? "A 1" : "C 2", {});
    Fill(*this, "Field1", fmt::format("snail_{}", ColorName(Colors[rebuild % Colors.size()])));
    // By the second rebuild both cells have been edited once, so whatever that adds is in the
    // baseline.
    if (rebuild == 1) objects = CountObjects(Stage::instance->mainScene());

    int snails = 0;
    for (const TileController* tile : BoardPlay::Current().tiles.boardTiles()) {
      const Object* eye = tile->object().Find("snailEye1Bg");
      if (!eye) continue;
      const auto& part = *eye->Get<SpriteRenderer>();
      const int color = Util::GetTileColor(level().GetBoard().Top(tile->row, tile->column));
      const int order = BoardSorting::At(tile->row, tile->column, BoardSorting::View).order;
      ASSERT_EQ(part.color, ColorsController::GetColor(color));
      // The eye has to sort at or above the base of its cell's view layer and below the next
      // column, or it would be drawn over a neighbour.
      ASSERT_GE(part.sorting->order, order);
      ASSERT_LT(part.sorting->order, order + BoardSorting::kColumnStep);
      ++snails;
    }
    // Tiles without an eye are skipped above, so the count makes sure that both snails were
    // checked.
    ASSERT_EQ(snails, 2);
  }
  EXPECT_EQ(CountObjects(Stage::instance->mainScene()), objects);
}

// A new board is all wall: it must not read as floor, in either theme.
TEST_F(EditorTest, WallsAndFloorAreToldApartInBothThemes) {
  // Weighs the channels by how bright they look to the eye, green most. The weights add up to 1,
  // so grey keeps its own value.
  const auto brightness = [](Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
  for (const bool dark : {false, true}) {
    options.darkMode = dark;
    StartEditor(*this);
    NewLevel(*this, "walls", 3, 3);
    Put(*this, "B 2", {"C"});
    Wait(0.5f);
    const Bitmap picture = display().Capture(game().Draw());
    const auto middleOf = [&](std::string_view cell) {
      const Vec2 point = PointOf(Get(cell));
      // Screen points count up from the bottom and picture rows down from the top. In a picture
      // 100 high, y = 0 is row 99.
      const int x = static_cast<int>(point.x), y = picture.height - 1 - static_cast<int>(point.y);
      return picture.pixels.at(static_cast<std::size_t>(y * picture.width + x));
    };
    const float floor = brightness(middleOf("B 2"));
    for (const char* wall : {"A 1", "B 3", "C 2"}) {
      // The sign matters as well as the distance: floor has to be the brighter of the two in both
      // themes.
      EXPECT_GT(floor - brightness(middleOf(wall)), 30) << (dark ? "dark " : "light ") << wall;
    }
    Quit();
  }
}

}  // namespace
}  // namespace qv
