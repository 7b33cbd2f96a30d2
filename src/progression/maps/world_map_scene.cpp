/*
 * Builds the world map from the stored layout: background and stars, then the places, the props
 * and the ship, and last the controllers that work on them. Each place is a child of the one
 * canvas and bears a name from PlaceName, because RayCasterWorld casts against that canvas and
 * acts on the name. The canvas is filled before the controller is added, whose base class lays the
 * tutorial arrow over what exists.
 */
#include "progression/maps/world_map_scene.h"

#include "engine/animator.h"
#include "progression/maps/ray_caster_world.h"
#include "progression/maps/world_map_object_controller.h"
#include "progression/maps/world_ship.h"
#include "progression/maps/world_text_controller.h"
#include "shell/small_components.h"
#include "shell/ui.h"
#include "tutorial/scene_tutorials.h"

namespace qv {
namespace {

constexpr float kStarCircleSize = 1050;

// HitArea lets the ray find the place, and the Animator holds the clip that a tap restarts. The
// clip widens the place while flattening it, then the reverse, and returns both scales to 1 at
// 0.32 s.
Object& AddPlace(Object& canvas, std::string_view name, const Rect& area) {
  Object& place = canvas.AddChild(name).At(area.center()).Sized(area.size());
  place.Add<HitArea>();
  place.Add<Animator>().Add(
      Clip(RayCasterWorld::kTapped)
          .Key("", Property::ScaleX, {{0, 1}, {0.08f, 1.07f}, {0.2f, 0.98f}, {0.32f, 1}})
          .Key("", Property::ScaleY, {{0, 1}, {0.08f, 0.97f}, {0.2f, 1.05f}, {0.32f, 1}}));
  return place;
}

// `area` is in the map's coordinates, but a child is placed relative to its parent: an area
// centred on (500, 300) in a place at (480, 260) goes to (20, 40).
Image& AddPicture(Object& place, std::string_view name, const Rect& area) {
  Image& picture = ui::Picture(place, name, "", {});
  picture.object().At(area.center() - place.position).Sized(area.size());
  return picture;
}

// A tap on its label counts as one on the world.
void AddWorld(Object& canvas, int world, const WorldLayout::World& layout) {
  const Rect label =
      Rect::Around(layout.label, {WorldTextController::kWidth, WorldTextController::kHeight});
  // The union shifts the centre away from the world's own. If the world spans y 0 to 200 and its
  // label -80 to -20, the place is centred on 60, and the fog sits 40 above that to cover the
  // world alone.
  Object& place = AddPlace(canvas, PlaceName::Worlds[world], Union(layout.place, label));
  Image& fog = AddPicture(place, "Fog", layout.place);
  // Hidden at first, and handed to the text controller below.
  fog.object().Hidden();
  WorldTextController::Create(place, world, &fog).At(layout.label - place.position);
}

// The whole area takes the tap, not just the sign, which hangs at its bottom edge.
void AddShop(Object& canvas, std::string_view name, const Rect& area, std::string_view signKey) {
  Object& place = AddPlace(canvas, name, area);
  Object& sign = ui::Picture(place, "Sign", "ui/kit/card", {0, -14, 330, 80}, ui::kSheet)
                     .object()
                     .Anchored(Anchor::Bottom);
  ui::Label(sign, "Text", signKey, {0, 2, 300, 62}, 40).style.minSize = 24;
}

// Place and picture share one area, so the picture sits at the place's middle.
Image& AddProp(Object& canvas, std::string_view name, const Rect& area) {
  return AddPicture(AddPlace(canvas, name, area), "Picture", area);
}

}  // namespace

void BuildWorldMapScene(Object& root) {
  const WorldLayout layout = WorldLayout::Load();
  Object& canvas = root.AddChild("CanvasWorld");
  // Neither this image nor the stars have a sprite yet; ShowTheme sets both when the controller
  // starts, as it does for the plug and the pyramid.
  auto& background = canvas.AddChild("Background").Sized(layout.size).Add<Image>();
  auto& stars = canvas.AddChild("StarCircle").Sized(Vec2(kStarCircleSize)).Add<Image>();
  stars.object().Add<Rotator>(4.0f);

  // The index ties a layout entry to its name in PlaceName::Worlds, so both must list the worlds
  // in the same order.
  for (int world = 0; world < std::ssize(layout.worlds); ++world) {
    AddWorld(canvas, world, layout.worlds[world]);
  }
  AddShop(canvas, PlaceName::StyleShop, layout.styleShop, "Sys.StyleShop");
  AddShop(canvas, PlaceName::Bot, layout.bot, "World.BotsMarket");
  // Braced initialisers run in the order written, so the props join the canvas before the ship
  // does.
  const WorldMapObjectController::Scene scene{
      .background = background,
      .rainbowStarsImage = stars,
      .plug = AddProp(canvas, PlaceName::LightPlug, layout.lightPlug),
      .pyramidImage = AddProp(canvas, PlaceName::Pyramid, layout.pyramid),
      .ship = WorldShip::Create(canvas)};

  auto& controller =
      root.AddChild("WorldController").Add<WorldMapObjectController>(root, layout, scene);
  root.AddChild("RayCaster").Add<RayCasterWorld>(canvas, controller);
  AddWorldMapTutorial(root, controller);
}

}  // namespace qv
