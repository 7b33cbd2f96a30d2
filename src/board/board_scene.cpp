/*
 * Builds the object tree of the board scene and joins its components by reference. The order
 * follows from the constructors: the camera, the board object, the canvas, the shelf and the pool
 * come first because the controller takes them or the arrows made on them. The ray caster and the
 * tutorial come last because they take the controller. Handlers for taps look up their components
 * when the tap comes, not when the scene is built.
 */
#include "board/board_scene.h"

#include "board/board_camera.h"
#include "board/board_controller.h"
#include "board/pieces/ammo_rack_controller.h"
#include "board/pieces/object_pooler.h"
#include "board/rack_strip.h"
#include "board/ray_caster.h"
#include "model/colors_controller.h"
#include "progression/rewards/unified_ad_controller.h"
#include "shell/panel_events.h"
#include "shell/ui.h"
#include "tutorial/scene_tutorials.h"

namespace qv {
namespace {

constexpr float kShelfHeight = AmmoRackController::kHeight;
// Room for exactly kRacksInView racks, the same number that DrawExtraElements compares with before
// it shows the scroll arrows.
constexpr float kStripWidth = RackStrip::kRacksInView * AmmoRackController::kWidth;
// The slider is drawn as a thin bar at the foot of an area that a finger can hit.
constexpr float kSliderReach = 96;
// The margin and the drop are used for both the slider's frame and the miniature racks, so that
// the two stay lined up; change them together.
constexpr float kSliderMargin = 28;
constexpr float kSliderDrop = -22;
constexpr float kSceneryAlpha = 0.75f;
constexpr float kStartingCameraSize = 8.5f;
// The board's arrow is drawn in canvas units, and is about a cell long.
constexpr float kBoardArrowScale = 1.0f / 150;

CameraController& AddCameraAndScenery(Object& root) {
  auto& camera = root.AddChild("Camera").Add<Camera>(kStartingCameraSize,
                                                     ColorsController::GetColor(ColorCode::Theme));
  // Two nested objects keep two movements apart: CameraController moves and scales the outer one
  // with the camera at each late update, and places the picture around the level's button on the
  // inner one.
  Object& scenery = root.AddChild("Scenery");
  auto& background = scenery.AddChild("Background").Add<SpriteRenderer>();
  background.sorting = {SortingLayer::Background};
  background.object().alpha = kSceneryAlpha;
  return scenery.Add<CameraController>(camera, background);
}

Animator& AddStripArrow(Object& shelf, int direction) {
  const bool isLeft = direction < 0;
  const std::string side = isLeft ? "" : "R";
  // The direction is -1 or 1 and also gives the side: the buttons stand at x = -495 and x = 495.
  Button& button = ui::Hotspot(shelf, isLeft ? "LeftArrow" : "RightArrow",
                               {495.0f * static_cast<float>(direction), 14, 96, 200}, nullptr);
  // The strip is looked up at the click because it does not exist yet: AddShelf adds RackStrip to
  // the shelf only after both arrows are made, since they are among its parts.
  button.Clicked.Bind([&shelf, direction] { shelf.Get<RackStrip>()->ScrollByPage(direction); });
  ui::Icon(button.object(), "Icon", isLeft ? "chevronLeft" : "chevronRight", {0, 0}, 84);

  auto& animator = button.object().Add<Animator>();
  // Both keys hold the same scale, so the clip itself has no motion; the change of size is left to
  // the blend of 0.2 seconds. The same goes for the clip below, at scale 0.
  animator.Add(
      Clip("ArrowAppear" + side).Key("Icon", Property::Scale, {{0, 1}, {0.2f, 1}}).Blended(0.2f));
  animator.Add(Clip("ArrowDissapear" + side)
                   .Key("Icon", Property::Scale, {{0, 0}, {0.2f, 0}})
                   .Blended(0.2f));
  return animator;
}

RackStrip& AddShelf(Object& canvas) {
  // Places are measured from the canvas's centre, so this rests the shelf on the lower edge. On a
  // canvas 1000 high, a shelf of 200 would have its middle at -400 and its foot at -500.
  const float middle = (kShelfHeight - Screen::kCanvasSize.y) / 2;
  Object& shelf = ui::Picture(canvas, "Shelf", "ui/kit/bottomBar",
                              {0, middle, Screen::kCanvasSize.x, kShelfHeight}, ui::kSheet)
                      .object();
  // The shelf's upper edge is an arc, and taps pass over its shoulders.
  ui::Group(shelf, "Blocker", {0, -10, Screen::kCanvasSize.x, kShelfHeight - 20})
      .Tagged(ui::kButtonTag)
      .Add<HitArea>();

  auto& list = ScrollView::Create(
      ui::Group(shelf, "AmmoScrollList", {0, 0, kStripWidth, kShelfHeight}), Axis::Horizontal);
  list.shortAlignment = 0.5f;
  list.content().Add<LayoutGroup>(Axis::Horizontal).fitContent = true;

  constexpr float kNarrow = RackStrip::kNarrowestSlider;
  // The same reckoning inside the shelf: the area for the finger, 96 high, ends at the shelf's
  // foot.
  Object& sliderObject =
      ui::Group(shelf, "AmmoSlider", {0, (kSliderReach - kShelfHeight) / 2, kNarrow, kSliderReach});
  Object& frame = sliderObject.AddChild("Frame").Stretched(0, kSliderMargin).At(0, kSliderDrop);
  ui::Picture(frame, "Track", "board/effects/sliderTrack", {}, ui::kSheet).object().Stretched(0, 2);
  auto& slider = sliderObject.Add<Slider>(
      ui::Picture(frame, "Handle", "board/effects/sliderHandle", {0, -2, kNarrow, 46}, ui::kSheet)
          .object());
  Object& miniRacks =
      sliderObject.AddChild("MiniRacks").Stretched(0, kSliderMargin).At(0, kSliderDrop);
  miniRacks.Add<LayoutGroup>(Axis::Horizontal);

  // The strip comes last, when all the parts it refers to exist.
  return shelf.Add<RackStrip>(
      RackStrip::Parts{list, slider, miniRacks, AddStripArrow(shelf, -1), AddStripArrow(shelf, 1)});
}

BoardArrows::Parts AddArrows(Object& board, Object& canvas) {
  // As a child of the board it can be placed in cells by ShowHintArrow, and the scale makes 150 of
  // its units one cell. The pointer's offset of (-76, -118) is then about (-0.51, -0.79) cells,
  // which with the 0.65 added to each coordinate leaves it about (0.14, -0.14) from the point
  // asked for.
  Object& boardArrow = board.AddChild("TutorialBoardArrow").Scaled(kBoardArrowScale).Hidden();
  // One step below the order that the front canvas is created with.
  boardArrow.Add<SortingGroup>(Sorting{SortingLayer::UiSort, CanvasOrder::Scene - 1});
  // From the lower right, where it hides no counter of the cells beside its own.
  ui::Pointer(boardArrow, "Pointer", {-76, -118}, -90).Scaled(0.85f).SetActive(true);

  Object& canvasArrow = canvas.AddChild("TutorialCanvasArrow").Hidden();
  // The follower moves this outer object onto its target, so the pointer's own offset has to sit
  // on a child, where it is not overwritten.
  canvasArrow.Add<Follower>();
  // From below, because a lesson's tip stands right above the shelf.
  ui::Pointer(canvasArrow, "Pointer", {42, -30}, -90).Scaled(0.8f).SetActive(true);

  Object& adButton =
      ui::IconButton(canvas, "AdButtonScroll", "tv", RewardPanel::kBoardButtonSpot, [] {
        UnifiedAdController::instance->ShowAdPanel();
      }).object();
  adButton.Add<GivesWayToStandIn>();
  // A child of the button, so it disappears with it, whatever its own active flag says.
  Object& adArrow = ui::Pointer(adButton, "AdArrow", {-64, 14}, 135);
  adArrow.Add<ui::GivesWayToGuide>(ui::ArrowTurn::Ad);
  // The order must match BoardArrows::Parts. All four are plain object references, so a swapped
  // pair would still compile.
  return {boardArrow, canvasArrow, adButton, adArrow};
}

}  // namespace

void BuildBoardScene(Object& root) {
  CameraController& camera = AddCameraAndScenery(root);
  Object& board = root.AddChild("BoardController");
  Object& canvas = Canvas::Create(root, "CanvasFront", CanvasOrder::Scene).object();
  RackStrip& strip = AddShelf(canvas);

  // On the same object as the controller and added before it, because the controller's constructor
  // takes the pool.
  auto& pool = board.Add<ObjectPooler>();
  auto& controller = board.Add<BoardController>(pool, strip, camera, AddArrows(board, canvas));
  root.AddChild("RayCaster").Add<RayCaster>(controller, strip.ammoScrollList());
  AddBoardTutorial(root, controller);
}

}  // namespace qv
