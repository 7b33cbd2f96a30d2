/*
 * Plays the world map through real input: trips between worlds, locked places, labels, theme, zoom
 * and the things that block taps. Most tests open the map through one helper that builds a
 * profile, then tap and check sounds, scene changes and the profile. A restart in the middle of a
 * test makes the later checks read what was saved. The fixture also records the names of the
 * events raised, and timing checks depend on the order of the waits.
 */
#include "driver/lesson_play.h"
#include "driver/map_play.h"
#include "engine/camera.h"
#include "engine/localization.h"
#include "game_test.h"
#include "model/checked_prefs.h"
#include "platform/preferences.h"
#include "progression/maps/ray_caster_world.h"
#include "progression/maps/world_map_object_controller.h"
#include "progression/rewards/unified_ad_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/loader_controller.h"
#include "shell/ui.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

using testing::Contains;

class WorldMapTest : public GameTest {
 protected:
  // The edit runs last, so it can override anything the veteran profile or the advance has set.
  // Sounds are cleared once the map is open, so a test hears only what it causes itself; events_
  // is not cleared and still holds what opening the map raised.
  void OpenAt(int world, int level, const ProfileEdit& edit = nullptr) {
    StartAs([&](Profile& profile) {
      Profiles::Veteran(profile);
      MapPlay::AdvanceTo(profile, world, level);
      if (edit) edit(profile);
    });
    GoTo(SceneName::World);
    sounds.clear();
  }

  Object& World(int world) { return MapPlay::WorldPlace(*this, world); }
  static bool IsLeaving() { return LoaderController::instance->IsLeavingScene(); }
  bool HeardTap() const { return Heard("tap0") || Heard("tap1") || Heard("tap2"); }
  // Positive notches zoom in, which makes the camera's orthographic size smaller.
  void Wheel(float notches) {
    Send({.kind = InputEvent::Kind::Wheel, .position = Screen::Size() / 2.0f, .wheel = notches});
  }

  // Declared before the subscription, so it exists before the callback can write to it and is
  // destroyed after the subscription.
  std::vector<std::string> events_;
  Subscription listening_ = EventManager::EventListeners.Subscribe(
      [this](std::string_view name) { events_.emplace_back(name); });
};

TEST_F(WorldMapTest, TheFirstVisitFliesToTheFirstWorldAndStartsSaving) {
  StartAs();
  GoTo(SceneName::World);
  EXPECT_THAT(events_, Contains("WorldWelcome"));
  EXPECT_TRUE(Heard("dialogstart"));

  LessonPlay::Follow(*this);
  WaitForScene(SceneName::Level);
  EXPECT_THAT(events_, Contains("WorldFinished"));
  EXPECT_TRUE(Heard("warpin"));
  // From here the checks read saved state, not what the running game still held.
  Restart();
  EXPECT_TRUE(profile().IsMessageDisplayed(MessageFlag::WorldWelcome));
  EXPECT_EQ(Preferences::instance->GetString("Quellon.world_map.Global"), "Done");

  // The welcome is done with, and the rest of the map's story is told all the same.
  GoTo(SceneName::World);
  EventManager::TriggerEvent(TutorialEventName::GameComplete);
  EXPECT_EQ(LessonPlay::Answer(*this), Localize("Story.Ending.1"));
}

TEST_F(WorldMapTest, ATripTakesItsTimeIgnoresTapsAndIsSaved) {
  OpenAt(4, 9);
  // Both positions are taken before the tap, as the reference for what has moved later.
  const float shipHeight = Get("GlimoShip").WorldPosition().y;
  const Vec2 moored = Get("Ship").WorldPosition();
  Tap(World(2));
  EXPECT_TRUE(Heard("warpin"));
  // Counting the waits alone, the checks fall at 1.9, 3.05 and 3.25 seconds. The warp out must
  // come between the first two, and the scene may begin to leave only between the last two.
  Wait(1.9f);
  EXPECT_FALSE(Heard("warpout"));
  EXPECT_TRUE(WorldMapObjectController::instance->isMovingCamera());
  EXPECT_EQ(Get("Ship").WorldPosition(), moored) << "he is held at the old world until he warps";
  // A tap on another world in mid-flight. Had it been accepted, world 2 would not be the selected
  // one at the end.
  TapAt(PointOf(World(3)));
  Wait(1.15f);
  EXPECT_TRUE(Heard("warpout"));
  EXPECT_NE(Get("Ship").WorldPosition(), moored);
  EXPECT_LT(Get("GlimoShip").WorldPosition().y, shipHeight - 500);
  EXPECT_FALSE(IsLeaving());
  Wait(0.2f);
  EXPECT_TRUE(IsLeaving());

  WaitForScene(SceneName::Level);
  Restart();
  EXPECT_TRUE(profile().IsSelected(2, 0));
}

TEST_F(WorldMapTest, TheSelectedWorldOpensAtOnceAndALockedOneRefuses) {
  OpenAt(4, 9);
  Tap(World(5));
  Wait(0.3f);
  EXPECT_TRUE(ShowsText(Localize("Msg.WorldLocked")));
  EXPECT_FALSE(IsLeaving());

  Tap(World(4));
  EXPECT_TRUE(IsLeaving());
  EXPECT_FALSE(Heard("warpin"));
  EXPECT_FALSE(WorldMapObjectController::instance->isMovingCamera());
  EXPECT_TRUE(profile().IsSelected(4, 9));
}

TEST_F(WorldMapTest, ATapMaySlipTenPixelsAndNoMore) {
  OpenAt(4, 9);
  // The limit holds for each axis, not for the distance: 11 pixels along one axis is a drag, while
  // (10, 10) is still a tap although it is about 14.1 pixels long. The accepted case has to come
  // last, because it leaves the map.
  for (const auto& [slip, taps] :
       {std::pair{Vec2(11, 0), false}, {{0, -11}, false}, {{10, 10}, true}}) {
    // Whole pixels keep the slip at exactly 10 or 11, with no rounding to blur the limit.
    const Vec2 press = glm::ivec2(PointOf(World(4)));
    Drag(press, press + slip);
    EXPECT_EQ(IsLeaving(), taps) << slip.x << ", " << slip.y;
  }
}

TEST_F(WorldMapTest, AFinishedWorldTravelsOnByItself) {
  // World 3 is already reached, but the selection is put back to world 2 with the flag raised. The
  // map has to make the trip without a tap.
  OpenAt(3, 0, [](Profile& profile) {
    profile.selectedWorld = 2;
    profile.selectedLevel = 21;
    profile.worldCompleteAnimation = true;
  });
  WaitForScene(SceneName::Level);
  EXPECT_TRUE(profile().IsSelected(3, 0));
  // The flag is used up by the trip, so the next visit does not travel again.
  EXPECT_FALSE(profile().worldCompleteAnimation);
  EXPECT_TRUE(Heard("warpout"));
  EXPECT_FALSE(HeardTap());
}

TEST_F(WorldMapTest, TravellingOnToALockedWorldLeavesTheMapUsable) {
  // The flag is raised while the furthest world is itself the selected one, so the next world is
  // still locked. The later trip to world 3 shows that the map still takes input.
  OpenAt(3, 5, [](Profile& profile) { profile.worldCompleteAnimation = true; });
  Wait(1);
  MapPlay::TravelToWorld(*this, 3);
  EXPECT_TRUE(profile().IsSelected(3, 5));
}

TEST_F(WorldMapTest, TheEndOfTheGameIsAnnouncedOnce) {
  // Zero marks the announcement as not yet shown, so opening the map makes it the first time.
  OpenAt(10, 29, [](Profile& profile) {
    profile.gameComplete = true;
    profile.messagesStatus[MessageFlag::GameComplete] = 0;
  });
  // The flag is raised again for a second visit. The event count must stay at one, yet the flag
  // must still be cleared.
  profile().gameComplete = true;
  GoTo(SceneName::World);
  EXPECT_EQ(std::ranges::count(events_, "GameComplete"), 1);
  EXPECT_FALSE(profile().gameComplete);
}

TEST_F(WorldMapTest, LabelsTellLockedOpenAndComplete) {
  OpenAt(1, 6);
  EXPECT_EQ(TextOf("University/Score"), "42/63");
  EXPECT_FALSE(Shows("University/Bar"));
  EXPECT_EQ(TextOf("QuorvindelIsland/Name"), "Tower of Many Things");
  EXPECT_EQ(TextOf("QuorvindelIsland/Score"), "12/72");
  // The bar does not follow the score beside it: 12/72 would fill only a sixth. A quarter fits six
  // levels passed out of 24, which is 72 points at three a level.
  EXPECT_FLOAT_EQ(Get("QuorvindelIsland/Fill").Get<Image>()->fillAmount, 0.25f);
  EXPECT_FALSE(Shows("QuorvindelIsland/Fog"));
  EXPECT_EQ(TextOf("PirateCove/Name"), "???");
  EXPECT_FALSE(Shows("PirateCove/Score"));
  EXPECT_TRUE(Shows("PirateCove/Fog"));
}

TEST_F(WorldMapTest, ThePlugSwitchesTheThemeForGood) {
  OpenAt(0, 3);
  // Each tap flips the theme, so the order matters: the first goes from light to dark, the second
  // back. The restart within each round checks that both directions are saved.
  for (const bool dark : {true, false}) {
    Tap("CanvasWorld/LightPlug");
    EXPECT_EQ(Get("CanvasWorld/Background").Get<Image>()->sprite->id(),
              dark ? "WorldMapDark.png" : "WorldMap.png");
    EXPECT_EQ(Get("University/Label").Get<Image>()->color, ui::kSheet.Resolve());
    Restart();
    // Keeps the calendar from opening by itself over the map, where the next round has to tap the
    // plug.
    profile().calendarDontAutoOpen = true;
    EXPECT_EQ(profile().isDarkMode, dark);
    GoTo(SceneName::World);
  }
}

TEST_F(WorldMapTest, TheShopsAndThePyramidLeadWhereTheySay) {
  OpenAt(0, 3);
  for (const auto& [place, scene] : {std::pair{"CanvasWorld/StyleShop", SceneName::Shop},
                                     {"CanvasWorld/Bot", SceneName::Developer}}) {
    Tap(place);
    WaitForScene(scene);
    GoTo(SceneName::World);
  }
  Tap("CanvasWorld/Pyramid");
  Wait(1);
  EXPECT_EQ(PanelsController::instance->openedDialogType, DialogType::Stories);
}

TEST_F(WorldMapTest, BeforeBotArrivesThePyramidOnlyGivesAdvice) {
  OpenAt(0, 3, [](Profile& profile) { profile.messagesStatus[MessageFlag::BotArrived] = 0; });
  Tap("CanvasWorld/Pyramid");
  Wait(3);
  // Which hint is given is left open, so any one of the texts will do.
  EXPECT_TRUE(
      std::ranges::any_of(Const::HINTS_TEXTS, [&](auto key) { return ShowsText(Localize(key)); }));
  EXPECT_FALSE(PanelsController::instance->panelAnimatingOrInScreen);
}

TEST_F(WorldMapTest, TheMapRestsUntilBothPanelsHaveGone) {
  OpenAt(4, 9);
  // Two separate sources each report a panel in, but only one reports it out. The map must stay at
  // rest until the second has reported too, so one shared on/off flag would fail here.
  PanelEvents::PanelIn.Raise();
  UnifiedAdController::PanelIn.Raise();
  PanelEvents::PanelOut.Raise();
  TapAt(PointOf(World(4)));
  EXPECT_FALSE(IsLeaving());
  EXPECT_FALSE(Camera::instance->panAndZoom);

  UnifiedAdController::PanelOut.Raise();
  EXPECT_TRUE(Camera::instance->panAndZoom);
  TapAt(PointOf(World(4)));
  EXPECT_TRUE(IsLeaving());
}

TEST_F(WorldMapTest, ATutorialMayTurnThePlacesOffOrCoverTheWholeMap) {
  OpenAt(4, 9);
  // First way: the places stop taking taps, with nothing drawn over them. The second way below
  // lays a panel over the whole map. Each is undone before the next check, and the last tap proves
  // the map usable again.
  RayCasterWorld::instance->SetRaycaster(false);
  TapAt(PointOf(World(4)));
  EXPECT_FALSE(IsLeaving());
  RayCasterWorld::instance->SetRaycaster(true);

  EXPECT_FALSE(Shows("MapOverlay/BlockingPanel"));
  WorldMapObjectController::instance->SetBlockingPanel(true);
  EXPECT_TRUE(Shows("MapOverlay/BlockingPanel"));
  TapAt(PointOf(World(4)));
  EXPECT_FALSE(IsLeaving());
  WorldMapObjectController::instance->SetBlockingPanel(false);
  TapAt(PointOf(World(4)));
  EXPECT_TRUE(IsLeaving());
}

TEST_F(WorldMapTest, EachMapKeepsItsOwnZoomAcrossARestart) {
  OpenAt(4, 9);
  std::map<std::string, float> zooms;
  for (const auto& [scene, key] :
       {std::pair{SceneName::World, "cameraSizeWorld"}, {SceneName::Level, "cameraSizeLevel"}}) {
    GoTo(scene);
    const float initial = Camera::instance->orthographicSize();
    // The starting zoom is stored under the scene's own key before the wheel is touched.
    EXPECT_EQ(CheckedPrefs::GetFloat(key), initial);
    Wheel(2);
    zooms[scene] = Camera::instance->orthographicSize();
    EXPECT_LT(zooms[scene], initial);
  }
  Restart();
  // Both scenes were zoomed before the one restart, so a shared key would give one of them the
  // other's zoom.
  for (const auto& [scene, zoom] : zooms) {
    GoTo(scene);
    EXPECT_FLOAT_EQ(Camera::instance->orthographicSize(), zoom) << scene;
  }
}

TEST_F(WorldMapTest, AtEitherEndOfTheZoomThePictureFillsTheScreenAndEveryWorldIsInReach) {
  OpenAt(10, 0);
  // Far out first, then all the way in.
  for (const float notches : {-30.0f, 30.0f}) {
    Wheel(notches);
    for (int world = 0; world < std::ssize(PlaceName::Worlds); ++world) {
      Camera::instance->MoveTo(World(world).position);
      const Rect picture = Get("CanvasWorld/Background").ScreenRect();
      // Drawn in by a hundredth of a pixel on each side, so rounding at the edges does not count
      // as a gap.
      const Rect screen{Vec2(0.01f), Screen::Size() - 0.01f};
      // The intersection equals the screen only if the picture covers all of it.
      EXPECT_EQ(Intersection(picture, screen), screen) << world;
      EXPECT_TRUE(CanTap(World(world))) << world;
      // Even with the camera moved as far as it will go, a world may reach at most two canvas
      // units past the top bar's edge, or the bar would hide it.
      EXPECT_LE(World(world).ScreenRect().max.y,
                Screen::FromCanvas().Point({0, ui::kTopBarEdge + 2}).y)
          << world;
    }
  }
}

}  // namespace
}  // namespace qv
