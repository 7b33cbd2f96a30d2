#include "progression/maps/map_layout.h"

#include "engine/assets.h"
#include "engine/math.h"
#include "model/document.h"

namespace qv {
namespace {

using Document::Json;

// The camera looks this much of the way from a place to the ship beside it, to show both.
constexpr float kLeanToShip = 0.22f;

Json ReadMap(std::string_view path) {
  return Document::Parse(Assets::instance->bundle().Require(path));
}

Vec2 Pair(const Json& numbers, int first = 0) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

}  // namespace

WorldLayout WorldLayout::Load() {
  const Json map = ReadMap("maps/world.json");
  WorldLayout layout{.size = Pair(map.at("size"))};
  // The file is in the drawing's own coordinates: from its top left corner, with y down.
  const auto point = [&](const Json& json) {
    return (Pair(json) - layout.size / 2.0f) * Vec2(1, -1);
  };
  const auto area = [&](const Json& json) { return Rect::Around(point(json), Pair(json, 2)); };

  for (const Json& world : map.at("worlds")) {
    const Rect place = area(world.at("place"));
    const Vec2 ship = point(world.at("ship"));
    layout.worlds.push_back(
        {place, point(world.at("label")), {ship, Lerp(place.center(), ship, kLeanToShip)}});
  }
  layout.firstVisit = {point(map.at("firstShip")), layout.worlds.front().place.center()};
  layout.styleShop = area(map.at("StyleShop"));
  layout.bot = area(map.at("Bot"));
  layout.lightPlug = area(map.at("LightPlug"));
  layout.pyramid = area(map.at("Pyramid"));
  return layout;
}

std::vector<Vec2> LoadLevelPositions(int world) {
  const Json map = ReadMap("maps/levels.json");
  std::vector<Vec2> positions;
  for (const Json& level : map.at("worlds").at(world)) positions.push_back(Pair(level));
  return positions;
}

}  // namespace qv
