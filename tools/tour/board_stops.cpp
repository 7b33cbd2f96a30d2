/*
 * Pictures the board: small and large levels, a throw, a hint, pickups and things in flight. Each
 * stop starts the game on a prepared profile, opens a level and then shoots between timed waits,
 * so the waits decide which moment a picture shows. Throws that must fit the level take their cell
 * from its own list of hints.
 */
#include "driver/board_play.h"
#include "tour/tour.h"

namespace qv {
namespace {

using namespace BoardPlay;

void StartWithBombs(Tour& tour) {
  tour.StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    profile.clocks = 3;
    profile.hints = 2;
    profile.vitamins = profile.eggs = 1;
  });
}

const TourStop kSmall("board-small", [](Tour& tour) {
  tour.StartAs(Profiles::Veteran);
  OpenLevel(tour, 0, 0);
  tour.Shot("board-first-level");
  OpenLevel(tour, 0, 18, DifficultyCode::Hard);
  TapRack(tour, BombTypeCode::Green);
  tour.Wait(0.5f);
  tour.Shot("board-selected");
});

const TourStop kThrow("board-throw", [](Tour& tour) {
  StartWithBombs(tour);
  OpenLevel(tour, 0, 20, DifficultyCode::Hard);
  // A copy, so the move stays good whatever the throw does to the list.
  const Hint move = Current().hintBombs.hints.front();
  Launch(tour, move.bombType, move.bombStrength, move.row, move.col);
  tour.Wait(0.4f);
  tour.Shot("board-throw-flight");
  // The waits add up: the blast is pictured after 0.85 s of waiting from the launch.
  tour.Wait(0.45f);
  tour.Shot("board-throw-blast");
});

const TourStop kHint("board-hint", [](Tour& tour) {
  StartWithBombs(tour);
  tour.profile().messagesStatus[MessageFlag::AdButtonUsed] = 0;
  OpenLevel(tour, 0, 20, DifficultyCode::Hard);
  const Hint move = Current().hintBombs.hints.front();
  Throw(tour, BombTypeCode::Hint, 1, move.row, move.col);
  tour.Wait(1);
  tour.Shot("board-hint");
});

const TourStop kLarge("board-large", [](Tour& tour) {
  StartWithBombs(tour);
  // Worlds count from 0 here and from 1 in the picture's name, so 2 gives board-world-3. The level
  // is the last of its world.
  for (const int world : {2, 6, 10}) {
    OpenLevel(tour, world, Const::LEVELS_COUNT[world] - 1, DifficultyCode::Normal);
    tour.Shot(fmt::format("board-world-{}", world + 1));
  }
});

const TourStop kPickups("board-pickups", [](Tour& tour) {
  StartWithBombs(tour);
  OpenLevel(tour, 1, 1);
  tour.profile().messagesStatus[MessageFlag::BotArrived] = 0;
  ActiveBoard::instance->AddFreeGlimos();
  ActiveBoard::instance->ShowTutorialCanvasArrowAtPosition(0);
  tour.Wait(1);
  tour.Shot("board-pickups");
});

const TourStop kFlights("board-flights", [](Tour& tour) {
  tour.StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    profile.kinder = 1;
    profile.kinderType = SurpriseEggType::Egg2;
  });
  // Four pictures 0.08 s apart follow the flight, and the two seconds after them let it end before
  // the next flyer sets off.
  const auto follow = [&tour](std::string_view flyer) {
    for (int shot = 1; shot <= 4; ++shot) {
      tour.Wait(0.08f);
      tour.Shot(fmt::format("board-flights-{}-{}", flyer, shot));
    }
    tour.Wait(2);
  };
  OpenLevel(tour, 0, 18, DifficultyCode::Hard);
  Throw(tour, BombTypeCode::SurpriseEgg, 1, 6, 4);
  follow("egg");
  ActiveBoard::instance->AddAndPickupExtractor();
  follow("extractor");
});

}  // namespace
}  // namespace qv
