/*
 * Opens the level map in the running game, acts on it as a player would with taps, drags and
 * waits, and checks what is then on show. Most of the setup goes through OpenAt, which advances
 * the profile and enters the scene; the sprites are then read by object path. A test that edits
 * the profile or the level buffer enters the scene again before it looks. Worlds and levels are
 * counted from 0 in the calls, while the object names count levels from 1.
 */
#include "driver/lesson_play.h"
#include "driver/map_play.h"
#include "engine/camera.h"
#include "engine/localization.h"
#include "engine/ui/button.h"
#include "game_test.h"
#include "model/interface_codes.h"
#include "model/level.h"
#include "model/level_catalogue.h"
#include "progression/maps/level_controller.h"
#include "shell/loader_controller.h"
#include "shell/panel_events.h"
#include "shell/ui.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

class LevelMapTest : public GameTest {
 protected:
  void SetUp() override { StartAs(Profiles::Veteran); }

  // The sounds are cleared last, so that a later Heard answers only for what was played after the
  // map had opened.
  void OpenAt(int world, int level) {
    MapPlay::AdvanceTo(profile(), world, level);
    GoTo(SceneName::Level);
    sounds.clear();
  }

  Object& ButtonOf(int level) { return MapPlay::LevelButton(*this, level); }
  // Connector i leaves level i, so its sprite changes when the profile moves on from that level.
  std::string_view Connector(int index) {
    return Get("Constellation").child(index).Get<Image>()->sprite->id();
  }
  // The sprite of one of a button's parts; empty when that part is not on show.
  std::string_view Part(int level, std::string_view part) {
    // The names count from 1: level 3 is looked up as Level4.
    const Object* found = Find(fmt::format("CanvasLevel/Level{}/{}", level + 1, part));
    return found ? found->Get<Image>()->sprite->id() : "";
  }
  static bool IsLeaving() { return LoaderController::instance->IsLeavingScene(); }
};

TEST_F(LevelMapTest, EveryMapShowsAllItsButtonsApartAndClearOfTheTopBar) {
  for (int world = 0; world < Const::WORLDS_COUNT_FOR_DATA_REF; ++world) {
    SCOPED_TRACE(world);
    const int levels = Const::LEVELS_COUNT[world];
    // With the last level as the current one, no button lies beyond the player's progress.
    OpenAt(world, levels - 1);
    Wait(1);
    AuditTexts();
    const Rect screen{Vec2(0.01f), Screen::Size() - 0.01f};
    // An intersection equal to one of its operands means that this one lies wholly inside the
    // other. Here the background has to cover the screen; below, each button has to lie within it.
    // The screen is taken a hundredth short so that rounding does not upset the exact comparison.
    EXPECT_EQ(Intersection(Get("CanvasLevel/Background").ScreenRect(), screen), screen);
    // A path through n levels has n - 1 connectors.
    ASSERT_EQ(Get("Constellation").childCount(), levels - 1);
    for (int level = 0; level < levels; ++level) {
      const Object& button = ButtonOf(level);
      EXPECT_TRUE(CanTap(button)) << level;
      EXPECT_EQ(Intersection(button.ScreenRect(), screen), button.ScreenRect()) << level;
      // The inverse takes the rectangle from screen to canvas units, so the least width of 96
      // holds at whatever resolution the test runs.
      EXPECT_GE(Screen::FromCanvas().Inverse().Bounds(button.ScreenRect()).size().x, 96);
      // Only lower levels are looked at, which still covers each pair once: level 3 is measured
      // against 0, 1 and 2.
      for (int other = 0; other < level; ++other) {
        EXPECT_GT(Length(profile().levelButtonCoords[level] - profile().levelButtonCoords[other]),
                  button.size.x)
            << level << " and " << other;
      }
    }
  }
}

TEST_F(LevelMapTest, AMouseClicksDragsAndZoomsOnBothMaps) {
  options.device = PointerDevice::Mouse;
  MapPlay::AdvanceTo(profile(), 1, 6);
  GoTo(SceneName::World);
  const Vec2 place = PointOf(MapPlay::WorldPlace(*this, 1));
  // A press that travels before it is released must count as a drag and not open the place it
  // began on.
  Drag(place, place + Vec2(0, 60));
  EXPECT_FALSE(IsLeaving());
  MapPlay::TravelToWorld(*this, 1);

  Send({.kind = InputEvent::Kind::Wheel, .position = Screen::Size() / 2.0f, .wheel = 4});
  Reveal(ButtonOf(4));
  const Vec2 button = PointOf(ButtonOf(4));
  Drag(button, button - Vec2(0, 80));
  EXPECT_FALSE(IsLeaving());
  // The button's place is read again, since the map has moved beneath the pointer. More than half
  // of the 80 dragged has to arrive.
  EXPECT_LT(PointOf(ButtonOf(4)).y, button.y - 40);
  MapPlay::OpenLevel(*this, 4);
  EXPECT_TRUE(profile().IsSelected(1, 4));
}

TEST_F(LevelMapTest, AConnectorTurnsSolidOnceTheLevelItLeavesIsWon) {
  OpenAt(0, 0);
  EXPECT_EQ(Connector(0), "UniversityDots_4");
  OpenAt(0, 1);
  EXPECT_EQ(Connector(0), "UniversityLines_4");
  EXPECT_EQ(Connector(1), "UniversityDots_3");
  OpenAt(5, 22);
  // Two connectors share this sprite, so the number in a sprite's name is not the connector's
  // index.
  EXPECT_EQ(Connector(13), "BattleSnailLines_10");
  EXPECT_EQ(Connector(16), "BattleSnailLines_10");
}

TEST_F(LevelMapTest, ButtonsCarryTheirBadgeAndOneMarker) {
  constexpr int kBoss = 20;
  OpenAt(0, 3);
  // Levels 0 to 2 are won, each at another difficulty. Level 3 is the current one: no stars yet,
  // and the only marker among the four.
  for (const auto& [level, stars] : {std::pair{0, "easy"}, {1, "normal"}, {2, "hard"}, {3, ""}}) {
    EXPECT_EQ(Part(level, "Stars"), stars);
    EXPECT_EQ(Part(level, "Selected").empty(), level != 3);
  }
  // Only the level of the entry is used, so this counts on the first style item lying in world 0,
  // the map that is open.
  EXPECT_EQ(Part(LevelCatalogue::StyleItemLevels().front().level, "Icon"), "styleItem");
  EXPECT_EQ(Part(kBoss, "Icon"), "boss");

  profile().levelStatus[0][kBoss] = LevelStatus::WonEasy;
  GoTo(SceneName::Level);
  EXPECT_EQ(Part(kBoss, "Icon"), "");

  // The time limit belongs to the level's own data, so a copy of level 0 with a limit is put in
  // the boss's place. The clock then takes the Icon part that showed the boss.
  Level timed = Util::GetLevelObject(0, 0);
  timed.limitedTimeValue = 60;
  LevelBuffer::instance->Replace(0, kBoss, timed);
  OpenAt(0, 3);
  EXPECT_EQ(Part(kBoss, "Icon"), "clock");
}

TEST_F(LevelMapTest, ALockedLevelRefusesAndAnotherIsFlownToAndSaved) {
  OpenAt(0, 10);
  // The player stands at level 10, so 11 is the first locked one.
  Tap(ButtonOf(11));
  Wait(0.3f);
  EXPECT_TRUE(ShowsText(Localize("Msg.LevelLocked")));
  EXPECT_FALSE(IsLeaving());

  const float height = Get("CanvasLevel/Glimo").position.y;
  Tap(ButtonOf(4));
  Wait(0.3f);
  EXPECT_TRUE(Heard("wind"));
  EXPECT_LT(Get("CanvasLevel/Glimo").position.y, height - 100);
  EXPECT_EQ(Part(4, "Selected"), "selected");
  EXPECT_EQ(Part(10, "Selected"), "");
  WaitForScene(SceneName::Board);
  // The restart shows that the choice reached the save and was not merely held in memory.
  Restart();
  EXPECT_TRUE(profile().IsSelected(0, 4));
}

// Whether the mascot, as he is drawn at this moment, lies over the middle of a level's button,
// where its number is: behind his ship, his body or his head.
bool OverlapsTheNumberOf(const Object& glimo, const Object& button) {
  // The button's centre is taken into each part's own space, so a plain rectangle check stays
  // right however the part is turned or scaled at that moment. The three paths must exist, as the
  // result of Find is dereferenced.
  return std::ranges::any_of(std::array{"Ship", "Body", "Head/Face"}, [&](const char* name) {
    const Object& part = *glimo.Find(fmt::format("Mascot/{}", name));
    return part.rect().Contains(part.LocalToWorld().Inverse().Point(button.WorldPosition()));
  });
}

TEST_F(LevelMapTest, TheMascotRidesTheSelectedLevelUnlessHeWouldOverlapAnotherNumber) {
  for (int world = 0; world < Const::WORLDS_COUNT_FOR_DATA_REF; ++world) {
    for (int level = 0; level < Const::LEVELS_COUNT[world]; ++level) {
      SCOPED_TRACE(fmt::format("world {} level {}", world + 1, level + 1));
      OpenAt(world, level);
      const Object& glimo = Get("CanvasLevel/Glimo");
      const Vec2 node = profile().levelButtonCoords[level];
      // Remains true only if all 24 samples, 12 seconds in total, find him at the node's height
      // and between 150 left and 50 right of it. The extra 0.01 allows for rounding.
      bool onNode = true;
      // Both ways of a glide, and a rocking each way.
      for (int step = 0; step < 24; ++step) {
        Wait(0.5f);
        onNode = onNode && glimo.position.y == node.y && glimo.position.x >= node.x - 150.01f &&
                 glimo.position.x <= node.x + 50.01f;
        for (int other = 0; other < Const::LEVELS_COUNT[world]; ++other) {
          if (other == level) continue;
          ASSERT_FALSE(OverlapsTheNumberOf(glimo, ButtonOf(other)))
              << "level " << other + 1 << " at " << step * 0.5f << " s";
        }
      }
      // The new player's way into the second world: he is seen on the level, not beside the tower.
      if (world == 1 && level <= 7) {
        EXPECT_TRUE(onNode);
      }
    }
  }
}

TEST_F(LevelMapTest, TheSelectedLevelOpensWithoutAFlight) {
  OpenAt(0, 10);
  MapPlay::OpenLevel(*this, 10);
  EXPECT_FALSE(Heard("wind"));
}

TEST_F(LevelMapTest, AFirstVisitHoldsTheButtonsFromADialogUntilItsTutorialEnds) {
  std::vector<std::string> events;
  // Subscribed before OpenAt, because LevelWelcome is raised while the map opens and would
  // otherwise be missed.
  const Subscription listening = EventManager::EventListeners.Subscribe(
      [&](std::string_view name) { events.emplace_back(name); });
  profile().messagesStatus[MessageFlag::LevelWelcome] = 0;
  OpenAt(0, 0);
  EXPECT_THAT(events, testing::Contains("LevelWelcome"));

  PanelEvents::PanelIn.Raise();
  PanelEvents::PanelOut.Raise();
  EXPECT_FALSE(ButtonOf(0).GetInChildren<Button>()->interactable);
  EXPECT_FALSE(Camera::instance->panAndZoom);

  LessonPlay::Answer(*this);
  Frames(2);
  EXPECT_TRUE(Camera::instance->panAndZoom);
  // A tap in the moment after an answer is taken as its double, and reaches nothing.
  Wait(ui::kDialogGoingSeconds);
  MapPlay::OpenLevel(*this, 0);
  EXPECT_THAT(events, testing::Contains("LevelLessonFinished"));
  EXPECT_TRUE(profile().IsMessageDisplayed(MessageFlag::LevelWelcome));
}

TEST_F(LevelMapTest, TheTopBarsFirstTimeArrowGivesWayToTheDialoguesOfAFirstVisit) {
  profile().messagesStatus[MessageFlag::DifficultyButtonUsed] = 0;
  OpenAt(1, 5);
  const Object& arrow = Get("DifficultyArrow");
  EXPECT_EQ(arrow.alpha, 1);

  profile().messagesStatus[MessageFlag::LevelTower] = 0;
  OpenAt(1, 0);
  for (int dialogue = 1; dialogue <= 2; ++dialogue) {
    ASSERT_TRUE(LessonPlay::IsAsking(*this));
    // The arrow stays active during a dialogue and is hidden by its alpha alone, which is why both
    // are checked.
    EXPECT_TRUE(Shows("DifficultyArrow"));
    EXPECT_EQ(Get("DifficultyArrow").alpha, 0) << "dialogue " << dialogue;
    LessonPlay::Answer(*this);
  }
  Wait(1);
  EXPECT_TRUE(profile().IsMessageDisplayed(MessageFlag::LevelTower));
  EXPECT_EQ(Get("DifficultyArrow").alpha, 1);
}

TEST_F(LevelMapTest, DuringATutorialADialogLocksTheMapUntilTheTutorialLetsGo) {
  OpenAt(2, 4);
  LevelController& map = *LevelController::instance;
  const auto dialog = [] {
    PanelEvents::PanelIn.Raise();
    PanelEvents::PanelOut.Raise();
  };
  map.SetIsTutorial(true);
  dialog();
  EXPECT_FALSE(Camera::instance->panAndZoom);
  map.SetIsTutorial(false);
  dialog();
  EXPECT_TRUE(Camera::instance->panAndZoom);

  map.SetBlockingPanel(true);
  EXPECT_TRUE(Shows("MapOverlay/BlockingPanel"));
  map.SetBlockingPanel(false);
  EXPECT_FALSE(Shows("MapOverlay/BlockingPanel"));
}

}  // namespace
}  // namespace qv
