/*
 * Draws the path through a world's levels as strips laid between neighbouring buttons.
 * AddConstellation takes the world's row of sheet names, loads a dotted and a solid sheet, and for
 * each pair of neighbours finds the sprite by name, picks the sheet by whether the level has been
 * won, and lets AddConnector stretch and turn the strip into place. What differs between worlds is
 * held in the kSheets table.
 */
#include "progression/maps/constellation.h"

#include <algorithm>
#include <cctype>

#include "model/game_variables.h"
#include "platform/log.h"
#include "shell/ui.h"

namespace qv {
namespace {

// The two ends of a strip together stop this far short of the buttons' middles.
constexpr float kTuck = 130;
constexpr ui::Box kFigureBox{0, 0, 1800, 2600};

// The number in the name of each connector's sprite.
using Order = std::array<int, Const::MAX_LEVELS_PER_WORLD - 1>;
constexpr Order kInSequence{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                            15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

// One world's art. Entry i of `order` is the number in the name of the sprite for connector i, so
// in the first row connector 0 uses "UniversityLines_4". A list shorter than the array is filled
// up with zeros.
struct Sheets {
  std::string_view dots;
  std::string_view lines;
  std::string_view prefix;
  Order order;
};

// The row number is the world number, so rows must keep the order of the worlds.
constexpr Sheets kSheets[] = {
    {"OrderOfQuorvindryDots.png",
     "OrderOfQuorvindryLines.png",
     "University",
     {4, 3, 0, 1, 2, 8, 9, 6, 12, 20, 21, 19, 16, 17, 13, 18, 15, 10, 7, 11}},
    {"TowerOfManyThingsDots.png",
     "TowerOfManyThingsLines.png",
     "QuorvindelIsland",
     {0, 21, 6, 8, 4, 3, 17, 18, 19, 15, 20, 16, 14, 22, 13, 11, 12, 9, 10, 7, 5, 2, 1}},
    {"PirateCoveDots.png", "PirateCoveLines.png", "PirateCove", {22, 23, 20, 24, 18, 13, 21,
                                                                 17, 16, 9,  12, 7,  8,  11,
                                                                 6,  2,  14, 1,  3,  0,  4}},
    {"VeryScaryFunParkDots.png",
     "VeryScaryFunParkLines.png",
     "PlanetOfEverything",
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20, 15, 16, 17, 18, 19, 22, 23, 21}},
    {"RocketLaunchPadDots.png",
     "RocketLaunchPadLines.png",
     "SpacePort",
     {19, 16, 20, 13, 10, 21, 0, 6, 8, 7, 1, 2, 3, 5, 4, 9, 12, 15, 18, 14, 17, 11}},
    {"SiegeMachineDots.png",
     "SiegeMachinelLines.png",
     "BattleSnail",
     {0, 1, 2, 3, 4, 6, 12, 15, 19, 21, 14, 11, 13, 10, 5, 9, 10, 8, 16, 17, 18, 20}},
    {"BigBoilingBoilerDots.png",
     "BigBoilingBoilersLines.png",
     "Factory",
     {0, 1, 2, 3, 4, 5, 6, 11, 16, 17, 22, 20, 23, 21, 18, 19, 15, 14, 13, 10, 8, 7, 12}},
    {"CloudsDots.png", "CloudsLines.png", "Clouds", {0,  1,  2,  3,  4,  5,  6,  7,
                                                     8,  9,  10, 11, 12, 13, 14, 15,
                                                     16, 17, 18, 19, 21, 20, 22, 23}},
    {"SmallPlanetDots.png", "SmallPlanetLines.png", "SmallPlanet", kInSequence},
    {"MediumPlanetDots.png", "MediumPlanetLines.png", "MediumPlanet", kInSequence},
    {"LargePlanetDots.png", "LargePlanetLines.png", "LargePlanet", kInSequence},
};

std::span<const Sprite* const> LoadSheet(std::string_view file) {
  return Assets::instance->Parts(fmt::format("Assets/Images/Exported/Constellations/{}", file));
}

// The first sprite stands in for one that is missing.
std::size_t IndexOf(std::span<const Sprite* const> sheet, std::string_view id) {
  // Names are compared without regard to case. The letter is taken as unsigned because tolower is
  // undefined for negative values other than EOF.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  const auto found = std::ranges::find_if(sheet, [&](const Sprite* sprite) {
    return std::ranges::equal(sprite->id(), id, {}, lower, lower);
  });
  return found == sheet.end() ? 0 : found - sheet.begin();
}

void AddConnector(Object& parent, const Sprite* strip, Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  // The strip keeps its own height and is stretched along its length. Buttons 400 apart get a
  // strip 270 long, centred between them, which leaves 65 free at either end.
  Image& image = ui::Picture(parent, "Connector", "", {0, 0, Length(way) - kTuck, strip->size.y});
  image.sprite = strip;
  image.preserveAspect = false;
  image.object()
      .At(Lerp(from, to, 0.5f))
      .Rotated(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

}  // namespace

void AddConstellation(Object& parent, int world, std::span<const Vec2> buttonPositions) {
  // `world` must have a row in the table, and there may be at most one more button than `order`
  // has entries.
  const Sheets& sheets = kSheets[world];
  const auto dots = LoadSheet(sheets.dots);
  const auto lines = LoadSheet(sheets.lines);
  ui::Picture(parent, "Figure", fmt::format("constellations/figure{}", world), kFigureBox);
  Object& constellation = parent.AddChild("Constellation");
  // A connector needs a button at both ends, so 24 buttons give 23 connectors, and one button or
  // none gives none.
  for (int level = 0; level + 1 < std::ssize(buttonPositions); ++level) {
    // The position is looked up in the solid sheet and used for the dotted one too, so both must
    // hold their sprites in the same order.
    const std::size_t index =
        IndexOf(lines, fmt::format("{}Lines_{}", sheets.prefix, sheets.order[level]));
    const auto sheet = GameVariables::instance->IsLevelWon(world, level) ? lines : dots;
    AddConnector(constellation, sheet[index], buttonPositions[level], buttonPositions[level + 1]);
  }
}

}  // namespace qv
