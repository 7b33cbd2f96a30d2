/*
 * Checks what surrounds the throws on the board: how taps and long presses are told apart, what
 * keeps input away, how the rack strip and its slider follow the number of racks, how the camera
 * frames a board, and how an editor's level is rebuilt in place. Input goes in as presses, drags
 * and taps at points taken from the objects on screen, and waits let animations run before sizes
 * and states are read. Strips are filled with plain racks that differ only in strength, so a
 * strength names a rack.
 */
#include "board/board_camera.h"
#include "board/board_test.h"
#include "board/rack_strip.h"
#include "engine/raycast.h"
#include "shell/active_editor.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/ui.h"

namespace qv {
namespace {

using BoardPlay::PointOfCell;

class BoardViewTest : public BoardTest {
 protected:
  static bool InFlight() { return BoardController::instance->HasBombsInFlight(); }
  // Counts the root as well as its descendants, so equal totals before and after many rebuilds
  // show that nothing piles up.
  static int CountObjects(const Object& root) {
    int count = 1;
    for (const Object& child : root.children()) count += CountObjects(child);
    return count;
  }
};

TEST_F(BoardViewTest, AFingerMaySlipTenPixelsAndTheMouseNone) {
  Open(Drawn(". . g", {Plain(9)}));
  TapRack(BombTypeCode::Plain);
  const struct {
    PointerDevice device;
    float slip;
    bool throws;
  } taps[] = {{PointerDevice::Touch, 10, true},
              {PointerDevice::Touch, 11, false},
              {PointerDevice::Mouse, 0, true},
              {PointerDevice::Mouse, 1, false}};
  for (const auto& [device, slip, throws] : taps) {
    options.device = device;
    // Cut to whole pixels, so that adding the slip gives exactly the distance in the table.
    const Vec2 point = Vec2(glm::ivec2(PointOfCell(0, 1)));
    Press(point);
    Release(point + Vec2(slip, 0));
    EXPECT_EQ(InFlight(), throws) << slip;
    // Lets a thrown bomb land, or InFlight would still be true in the next case.
    Wait(1);
  }
  // Tapping the selected rack again deselects it, and -1 stands for no rack.
  TapRack(BombTypeCode::Plain);
  EXPECT_EQ(BoardController::instance->getActiveAmmoRack(), -1);
}

TEST_F(BoardViewTest, DialogsAndDialoguesKeepTapsFromTheBoard) {
  Open(Drawn(". . g", {Plain(9)}));
  TapRack(BombTypeCode::Plain);
  // An object with a hit area lying over the board is enough to take the tap; the dialogue needs
  // no handler of its own.
  Object& dialogue = ui::Group(Get("CanvasFront"), "Vertical Dialog", {0, 0, 100, 100});
  dialogue.Add<HitArea>();
  TapCell(0, 0);
  EXPECT_FALSE(InFlight());
  dialogue.Destroy();

  PanelsController::instance->RaisePanelIn();
  EXPECT_FALSE(Camera::instance->panAndZoom);
  TapCell(0, 0);
  EXPECT_FALSE(InFlight());
  PanelsController::instance->RaisePanelOut();
  EXPECT_TRUE(Camera::instance->panAndZoom);

  ActiveBoard::instance->SetBlockingPanelTutorialBottom(true);
  // This tap would deselect the rack if it got through, and then the tap on the cell could throw
  // nothing.
  TapRack(BombTypeCode::Plain);
  TapCell(0, 0);
  EXPECT_TRUE(InFlight()) << "the rack stayed selected, and the board still listens";
}

TEST_F(BoardViewTest, ALongPressExplainsARackWithoutSelectingIt) {
  Open(Drawn(". . g", {One(BombTypeCode::Ghost)}));
  const Vec2 rack = PointOf(Rack(BombTypeCode::Ghost).getBombButton());
  Press(rack);
  // The description opens somewhere between 1.2 and 1.5 seconds of holding. Both sides are
  // checked, so a change to the delay has to keep within them.
  Wait(1.2f);
  EXPECT_FALSE(ShowsText(Localize("_02_GhostModifierDesc")));
  Wait(0.3f);
  EXPECT_TRUE(ShowsText(Localize("_02_GhostModifierDesc")));
  Release(rack);
  EXPECT_EQ(play().racks.selected(), nullptr);
}

TEST_F(BoardViewTest, APressOnTheMovingStripIsNoLongPress) {
  std::vector<Bomb> bombs;
  for (int strength = 1; strength <= 8; ++strength) bombs.push_back(Plain(1, strength));
  Open(Drawn(". . g", bombs));
  // Measured before the drag, so the second press goes to a fixed point on the strip and not to
  // wherever this rack has moved.
  const Vec2 rack = PointOf(Rack(BombTypeCode::Plain, 2).getBombButton());
  Drag(rack, rack - Vec2(300, 0), /*fling=*/true);
  Press(rack);
  // Longer than the 1.5 seconds that are enough on a strip at rest.
  Wait(2);
  EXPECT_FALSE(Shows("InfoBar"));
  EXPECT_FALSE(ShowsText(Localize("_02_WhiteBombDesc")));
}

TEST_F(BoardViewTest, TheSliderWorksWhileThereAreMoreRacksThanFit) {
  std::vector<Bomb> bombs;
  for (int strength = 1; strength <= 6; ++strength) bombs.push_back(Plain(1, strength));
  Open(Drawn(". . g", bombs));
  const Slider& slider = *Get("AmmoSlider").Get<Slider>();
  Object& lastRack = Rack(BombTypeCode::Plain, 6).getBombButton();
  EXPECT_FALSE(CanTap(lastRack));
  Tap("RightArrow");
  Wait(0.5f);
  EXPECT_TRUE(CanTap(lastRack));
  EXPECT_FLOAT_EQ(slider.value(), 1);

  const Rect reach = slider.object().ScreenRect();
  // The screen rectangle is turned back into canvas units, which makes the height independent of
  // the window size.
  EXPECT_NEAR(Screen::FromCanvas().Inverse().Bounds(reach).size().y, 96, 0.1f);
  EXPECT_GT(reach.min.y, -0.1f) << "all of it is on the screen";
  // A tap near the left end takes the strip back there, and the last rack is out of reach again.
  TapAt({reach.min.x + 4, reach.max.y - 4});
  Wait(0.1f);
  EXPECT_FALSE(CanTap(lastRack));

  // This empties the rack of strength 1. Five racks remain, they all fit, and the slider goes idle
  // in the middle.
  Throw(BombTypeCode::Plain, 0, 0);
  EXPECT_FALSE(slider.interactable);
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  EXPECT_TRUE(CanTap(lastRack));
  // The idle slider lets the tap through to the rack below. Strengths 2 to 6 are left, so the one
  // in the middle is 4.
  TapAt({reach.center().x, reach.max.y - 4});
  EXPECT_EQ(play().racks.selected(), &Rack(BombTypeCode::Plain, 4)) << "by its count";
}

TEST_F(BoardViewTest, WhileAllTheRacksFitTheSliderRestsInSightInTheMiddle) {
  Open(Drawn(". . g", {Plain(1), Plain(1, 2)}));
  Wait(0.5f);
  Object& slider = Get("AmmoSlider");
  EXPECT_FALSE(slider.Get<Slider>()->interactable);
  EXPECT_FLOAT_EQ(slider.Get<Slider>()->value(), 0.5f);
  EXPECT_EQ(slider.Find("Frame")->alpha, 1);
  const Rect reach = slider.ScreenRect();
  EXPECT_NEAR(PointOf(*slider.Find("Frame/Handle")).x, reach.center().x, 0.5f);
  EXPECT_THAT(RaycastInterface(reach.center()), testing::Contains(slider.Get<Slider>()))
      << "it keeps all of its size";

  // Dragged, it stays where it is.
  Drag({reach.min.x + 4, reach.center().y}, {reach.max.x - 4, reach.center().y});
  Wait(0.3f);
  EXPECT_FLOAT_EQ(slider.Get<Slider>()->value(), 0.5f);
}

TEST_F(BoardViewTest, TheStripsArrowsComeWithTheBoardOnlyWhenMoreRacksHoldBombsThanFit) {
  for (const int racks : {5, 6}) {
    std::vector<Bomb> bombs;
    for (int strength = 1; strength <= racks; ++strength) bombs.push_back(Plain(1, strength));
    // A rack without bombs must not count: with it there are six racks in the first round, yet
    // five are active and the arrows stay away.
    bombs.push_back(Plain(0, 8));
    Open(Drawn(". . g", bombs));
    ASSERT_EQ(play().racks.getNumberOfActiveRacks(), racks);
    const bool more = racks > RackStrip::kRacksInView;
    EXPECT_TRUE(Get("LeftArrow").Get<Animator>()->IsIn(more ? "ArrowAppear" : "ArrowDissapear"));
    EXPECT_TRUE(Get("RightArrow").Get<Animator>()->IsIn(more ? "ArrowAppearR" : "ArrowDissapearR"));
  }
}

TEST_F(BoardViewTest, TheSliderNarrowsWithTheStripAndIsThereWithinASecond) {
  std::vector<Bomb> bombs;
  for (int strength = 1; strength <= 8; ++strength) bombs.push_back(Plain(1, strength));
  Open(Drawn(". . g", bombs));
  const Object& slider = Get("AmmoSlider");
  const float wide = slider.size.x;
  // The only bomb of its rack leaves, so the strip goes from eight racks to seven and the target
  // width is smaller at once, while the slider itself takes time to follow.
  Launch(BombTypeCode::Plain, 0, 0);
  const float narrower = play().parts.strip.sliderTargetWidth();
  EXPECT_LT(narrower, wide - 30) << "a rack's worth";
  Wait(0.5f);
  EXPECT_LT(slider.size.x, wide);
  EXPECT_GT(slider.size.x, narrower);
  // 1.05 seconds after the throw in all, by which time the width must have arrived exactly.
  Wait(0.55f);
  EXPECT_FLOAT_EQ(slider.size.x, narrower);
}

TEST_F(BoardViewTest, AnyBoardStartsInViewAndItsZoomIsKeptUntilAnotherIsOpened) {
  // The pan limits reach half a cell further for each row or column past eleven.
  const struct {
    // For 30 columns, 19 are past eleven, which adds 9.5 to 8.75 and gives 18.25. For 13 rows, two
    // are past, which adds 1 to 4 and gives 5. The smaller dimensions keep the base values.
    int rows, cols;
    Vec2 reachBeyondView;
  } boards[] = {{3, 30, {18.25f, 4}}, {30, 3, {8.75f, 13.5f}}, {13, 11, {8.75f, 5}}};
  for (const auto& [rows, cols, reachBeyondView] : boards) {
    Open(Level({Plain(1)}, BoardMatrix(rows, cols)));
    const Camera& camera = *Camera::instance;
    // The vertical limit also includes half the height of the view, which depends on the zoom
    // fitted to this board.
    const Vec2 reach = reachBeyondView + Vec2(0, camera.orthographicSize());
    EXPECT_EQ(camera.limits, (Rect{-reach, reach})) << rows << "x" << cols;
    const Rect board = Screen::FromWorld().Bounds(play().tiles.ContentBounds(false));
    const Rect onCanvas = Screen::FromCanvas().Inverse().Bounds(board);
    EXPECT_GT(board.min.y, Get("Shelf").ScreenRect().max.y);
    EXPECT_LT(onCanvas.max.y, ui::kTopBarEdge - 110);
    EXPECT_LT(onCanvas.size().x, Screen::kCanvasSize.x);
    // One dimension has to come close to filling its space, or a tiny board would pass the checks
    // above.
    EXPECT_TRUE(onCanvas.size().x > 1000 || onCanvas.size().y > 1200);
  }

  const float fitted = Camera::instance->orthographicSize();
  Camera::instance->ResizeTo(6);
  GoTo(SceneName::Board);
  EXPECT_FLOAT_EQ(Camera::instance->orthographicSize(), 6);
  // Going to another level and back drops the zoom set by hand, so the fitted size returns.
  BoardPlay::OpenLevel(*this, 0, kPlainLevel + 2);
  BoardPlay::OpenLevel(*this, 0, kPlainLevel);
  EXPECT_FLOAT_EQ(Camera::instance->orthographicSize(), fitted);
}

TEST_F(BoardViewTest, TheEditorsBoardIsRebuiltInPlaceAndTouchesNoProgress) {
  // Stands in for the editor and serves a level that can be swapped. It is not handed to anything,
  // so being constructed is what makes it the active editor.
  struct Editor : ActiveEditor {
    const Level& editedLevel() const override { return level; }
    bool isPlaymode() const override { return true; }
    bool hasUnsavedChanges() const override { return false; }
    void EndPlaymode() override {}
    Level level = Drawn(". . . # / . A . rg / . o . #", {Plain(9)});
  };
  StartVeteran([](Profile& p) { p.messagesStatus[MessageFlag::FirstLessons] = 0; });
  Editor editor;
  GoTo(SceneName::Board);
  EXPECT_THAT(events, testing::IsEmpty());

  int objects = 0;
  for (int rebuild = 0; rebuild < 100; ++rebuild) {
    Launch(BombTypeCode::Plain, 2, 0);
    // Odd rounds rebuild the board with a bomb still in the air, even ones after it has landed.
    if (rebuild % 2 == 0) Land();
    BoardController::instance->StartGameEditor();
    Frames();
    // Taken after the second rebuild, when both kinds of round have happened once, so that objects
    // made only once are part of the baseline.
    if (rebuild == 1) objects = CountObjects(Stage::instance->mainScene());
  }
  Wait(1);
  EXPECT_EQ(CountObjects(Stage::instance->mainScene()), objects);
  EXPECT_EQ(matrix(), DrawnBoard(". A A # / . A A rg / . o . #"));

  // StartGameEditor picks up the new level because editedLevel returns the current one.
  editor.level = Drawn(". o", {Plain(1)});
  BoardController::instance->StartGameEditor();
  Frames();
  Throw(BombTypeCode::Plain, 0, 0);
  EXPECT_THAT(dialogs, testing::ElementsAre(DialogType::Victory));
  // The level was won, but for the editor: neither the player's level status nor the lives may
  // change.
  EXPECT_EQ(profile().levelStatus[0][0], LevelStatus::Open);
  EXPECT_EQ(profile().currentLives, Profile::kStartingLives);
}

}  // namespace
}  // namespace qv
