#include "progression/maps/map_layout.h"

#include "engine/assets.h"
#include "engine/math.h"
#include "model/const.h"
#include "platform/document.h"

namespace qv {
namespace {

using Document::Json;

// The camera looks this much of the way from a place to the ship beside it, to show both.
constexpr float kLeanToShip = 0.22f;

// A map that is not as the baker writes it is a damaged bundle.
template <class Reader>
auto ReadMap(std::string_view path, Reader read) {
  return Assets::instance->bundle().Decode(
      path, [&](const std::string& text) { return read(Document::Parse(text)); });
}

Vec2 Pair(const Json& numbers, int first = 0) {
  return {Document::As<float>(numbers.at(first)), Document::As<float>(numbers.at(first + 1))};
}

WorldLayout ReadWorlds(const Json& map) {
  Document::Expect(Document::AsArray(map.at("worlds")).size() == Const::LEVELS_COUNT.size(),
                   "there is not one place for each world");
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

}  // namespace

WorldLayout WorldLayout::Load() { return ReadMap("maps/world.json", ReadWorlds); }

std::vector<Vec2> LoadLevelPositions(int world) {
  return ReadMap("maps/levels.json", [world](const Json& map) {
    const Json& levels = Document::AsArray(map.at("worlds").at(world));
    Document::Expect(std::ssize(levels) == Const::LEVELS_COUNT.at(world),
                     "there is not one place for each level");
    std::vector<Vec2> positions;
    for (const Json& level : levels) positions.push_back(Pair(level));
    return positions;
  });
}

}  // namespace qv
