/*
 * Pictures the level editor in one unbroken session: a new level, a shipped one with its tabs and
 * play test, and one of 30 by 30. Each step works on what the last one left open.
 */
#include "driver/editor_play.h"
#include "tour/tour.h"

namespace qv {
namespace {

using namespace EditorPlay;

const TourStop kEditor("editor", [](Tour& tour) {
  StartEditor(tour);
  tour.Shot("editor-start");
  NewLevel(tour, "garden", 12, 9);
  Put(tour, "C 3", {"C", "BARREL", "BARREL"});
  Put(tour, "C 4", {});
  tour.Shot("editor-new");

  tour.Tap("CloseLevel");
  tour.Tap("CloseLevel");
  OpenShippedLevel(tour, 6, 17);
  tour.Wait(2);
  Put(tour, "C 3", {});
  // Each word names both button and picture: Small taps TabSmall and writes editor-tab-Small.
  for (const char* tab : {"Small", "Large", "Bosses", "Deco", "Racks"}) {
    tour.Tap(fmt::format("Tab{}", tab));
    tour.Shot(fmt::format("editor-tab-{}", tab));
  }
  tour.Tap("PlayLevel");
  tour.Wait(1);
  tour.Shot("editor-play-test");

  tour.Tap("CloseLevel");
  NewLevel(tour, "huge", 30, 30);
  Put(tour, "J 12", {"C", "BIGBOSS_BLUE"});
  tour.Shot("editor-largest");
});

}  // namespace
}  // namespace qv
