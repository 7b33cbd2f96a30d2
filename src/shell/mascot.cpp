/*
 * Builds the mascot from stacked pictures and keeps its clothes up to date. Each clothing layer
 * has an ImageController that reads the worn or tried-on item from GameVariables, picks its sprite
 * and tints it, on enabling and again when panel, outfit or colour events arrive. Mascot assembles
 * the layers into a portrait, a full figure or one in a ship, and makes single item pictures from
 * the same sprites and colours.
 */
#include "shell/mascot.h"

#include <fmt/core.h>

#include "engine/stage.h"
#include "model/colors_controller.h"
#include "model/game_variables.h"
#include "shell/panel_events.h"
#include "shell/ui.h"

namespace qv {
namespace {

// By ShopCategory.
constexpr const char* kSheets[] = {"mascot/beards/beard",    "mascot/hats/hat",
                                   "mascot/glasses/glasses", "mascot/weapons/weapon",
                                   "mascot/paints/hatColor", "mascot/paints/weaponColor"};

constexpr char kGrinningHead[] = "mascot/figure/head";
constexpr char kSadHead[] = "mascot/figure/headSad";

constexpr ui::Box kHeadFrame{0, 60, 400, 480};
constexpr Vec2 kGrip{130, -195};

// Any category other than HatColor reads the weapon dyes. An index outside the list, negative ones
// included, gives the theme colour.
int DyeColor(int dyeCategory, int index) {
  const auto& dyes =
      dyeCategory == ShopCategory::HatColor ? Const::hatColorsArray : Const::weaponColorsArray;
  return index >= 0 && index < std::ssize(dyes) ? dyes[index] : ColorCode::Theme;
}

int Worn(Outfit outfit, int category) {
  const GameVariables& vars = *GameVariables::instance;
  return outfit == Outfit::TriedOn ? vars.TryOnItem(category) : vars.EquippedItem(category);
}

// Euler angles in degrees, about the upright axis and the depth axis: the tilt comes first.
struct WeaponTurn {
  int table;
  int weapon;
  float y;  // 0, or 180: turned half round, which mirrors the picture
  float z;
};
constexpr WeaponTurn kWeaponTurns[] = {{1, 2, 0, 40},  {1, 5, 0, 40}, {1, 3, 0, 20},
                                       {1, 4, 0, 20},  {1, 8, 0, 20}, {2, 1, 180, 0},
                                       {2, 2, 180, 0}, {2, 3, 0, -9}, {2, 5, 180, -13},
                                       {2, 6, 0, -20}, {2, 8, 0, -8}, {2, 9, 180, -8}};

// A weapon without a turn of its table keeps the one it has. A tilt that is then mirrored reads
// the other way round on the screen, and the layer mirrors after it turns.
void TurnWeapon(Object& layer, int table, int weapon) {
  for (const WeaponTurn& turn : kWeaponTurns) {
    if (turn.table != table || turn.weapon != weapon) continue;
    const bool mirrored = turn.y == 180;
    // For {2, 5, 180, -13} the rotation becomes 13 and the x scale negative, which shows as a
    // mirrored tilt of -13.
    layer.rotation = mirrored ? -turn.z : turn.z;
    // The absolute value comes first, so setting the same weapon again does not flip it back.
    layer.scale.x = std::abs(layer.scale.x) * (mirrored ? -1 : 1);
  }
}

Image& AddOutline(Object& parent, ui::Box box) { return ui::Picture(parent, "Outline", "", box); }

void AddLayer(Object& parent, std::string_view name, ui::Box box, int type, Outfit outfit,
              Image* outline = nullptr) {
  Object& layer = ui::Group(parent, name, box);
  layer.Add<ImageController>(type, outfit, layer.Add<Image>(), outline);
}

// The parts share one frame, so sprites drawn to the same canvas line up without offsets. The
// hat's outline is added ahead of the face, far from the hat itself, and is passed to the hat's
// layer, which sets its sprite.
void AddHead(Object& parent, Outfit outfit) {
  Object& head = parent.AddChild("Head");
  Image& hatOutline = AddOutline(head, kHeadFrame);
  ui::Picture(head, "Face", kGrinningHead, kHeadFrame).object().Add<MascotFace>();
  AddLayer(head, "Beard", kHeadFrame, ShopCategory::Beard, outfit);
  AddLayer(head, "Glasses", kHeadFrame, ShopCategory::Glasses, outfit);
  AddLayer(head, "Hat", kHeadFrame, ShopCategory::Hat, outfit, &hatOutline);
}

}  // namespace

void ImageController::OnEnable() {
  for (Event<>* event : {&PanelEvents::DataLoaded, &PanelEvents::PanelIn, &OutfitChanged}) {
    Listen(*event, [this] { UpdateImage(); });
  }
  Listen(PanelEvents::RefreshColors, [this] { SetColor(); });
  // The events report later changes, so the present outfit has to be applied here.
  UpdateImage();
}

void ImageController::Wear(Outfit outfit) {
  outfit_ = outfit;
  UpdateImage();
}

void ImageController::UpdateImage() {
  // A layer with setImage off keeps its sprite, except while the shop is loaded.
  if (setImage || Stage::instance->IsLoaded(SceneName::Shop)) SetImage();
  if (setColor) SetColor();
}

void ImageController::SetImage() {
  const int item = Worn(outfit_, type_);
  image_.sprite = Mascot::ItemSprite(type_, item);
  // The outline uses the same item's White variant, so both must change together; hat 3 pairs hat3
  // with hat3White.
  if (whiteImage_) whiteImage_->sprite = Mascot::ItemSprite(type_, item, "White");
  if (type_ == ShopCategory::Weapon) TurnWeapon(object(), weaponRotation, item);
}

void ImageController::SetColor() {
  // Hats and weapons take their tint from a separate dye category, worn or tried on like the item
  // itself. `dye` means nothing for the other types, which get the theme colour.
  const int dye = type_ == ShopCategory::Hat ? ShopCategory::HatColor : ShopCategory::WeaponColor;
  const bool dyed = type_ == ShopCategory::Hat || type_ == ShopCategory::Weapon;
  image_.color =
      ColorsController::GetColor(dyed ? DyeColor(dye, Worn(outfit_, dye)) : ColorCode::Theme);
}

void MascotFace::SetSad(bool sad) {
  object().Get<Image>()->sprite = LoadSprite(sad ? kSadHead : kGrinningHead);
}

Object& Mascot::AddPortrait(Object& parent, std::string_view name, Outfit outfit) {
  Object& portrait = parent.AddChild(name);
  AddHead(portrait, outfit);
  return portrait;
}

Object& Mascot::AddFigure(Object& parent, std::string_view name, Outfit outfit) {
  constexpr ui::Box kWeaponFrame{0, 100, 200, 400};
  Object& figure = parent.AddChild(name);
  ui::Picture(figure, "Body", "mascot/figure/body", {0, -245, 400, 320});
  AddHead(figure, outfit);
  // The weapon, its outline and the hand are children of the arm, so they share its place and
  // tilt, and a weapon's own turn adds to that.
  Object& arm = figure.AddChild("Arm").At(kGrip).Rotated(-20);
  AddLayer(arm, "Weapon", kWeaponFrame, ShopCategory::Weapon, outfit,
           &AddOutline(arm, kWeaponFrame));
  ui::Picture(arm, "Hand", "mascot/figure/hand", {0, 0, 82, 82});
  return figure;
}

Object& Mascot::AddInShip(Object& parent, std::string_view name) {
  Object& figure = AddFigure(parent, name);
  ui::Picture(figure, "Ship", "mascot/figure/ship", {0, -311, 480, 300});
  return figure;
}

// Walks the whole tree, since the layers sit at different depths: the weapon is under the arm and
// the hat under the head.
void Mascot::Wear(Object& mascot, Outfit outfit) {
  if (auto* layer = mascot.Get<ImageController>()) layer->Wear(outfit);
  for (Object& part : mascot.children()) Wear(part, outfit);
}

// Categories without an ability have one picture for all their items, so the item and variant are
// ignored. Such items differ by the colour from ItemColor, which in turn gives items with an
// ability the theme colour.
const Sprite* Mascot::ItemSprite(int category, int item, std::string_view variant) {
  if (!ShopCategory::HasAbility(category)) return LoadSprite(kSheets[category]);
  return LoadSprite(fmt::format("{}{}{}", kSheets[category], item, variant));
}

int Mascot::ItemColor(int category, int item) {
  return ShopCategory::HasAbility(category) ? ColorCode::Theme : DyeColor(category, item);
}

Object& Mascot::AddItem(Object& parent, std::string_view name, int category, int item, float size) {
  return AddItem(parent, name, ItemSprite(category, item), ItemColor(category, item), size);
}

Object& Mascot::AddShopItem(Object& parent, std::string_view name, int category, int item,
                            float size) {
  const bool outlined = category == ShopCategory::Hat || category == ShopCategory::Weapon;
  return AddItem(parent, name, ItemSprite(category, item), ItemColor(category, item), size,
                 outlined ? ItemSprite(category, item, "White") : nullptr);
}

// An item and its outline are cut from frames of one size, so they share a place.
Object& Mascot::AddItem(Object& parent, std::string_view name, const Sprite* sprite, int color,
                        float size, const Sprite* outline) {
  Object& slot = ui::Group(parent, name, {0, 0, size, size});
  // Without a sprite the slot is still returned, empty but of full size, so the caller's layout
  // holds.
  if (!sprite) return slot;
  // The drawn area counts rather than the whole frame, and an accent is included so that it fits
  // too.
  const Rect ink = sprite->accent ? Union(sprite->ink, sprite->accent->ink) : sprite->ink;
  // The longer side is fitted to the slot, with enlargement capped: in a slot of 100, ink of 200
  // by 150 is scaled by 0.5, while 40 by 20 would need 2.5 and gets 1.25.
  const float scale = std::min(1.25f, size / std::max(ink.size().x, ink.size().y));
  if (outline) {
    // Shifting by the scaled ink centre puts the ink in the middle of the slot: a centre of (10,
    // -20) at 0.5 moves the picture by (-5, 10). The outline takes the same shift and scale, or it
    // would not match.
    const Vec2 at = -ink.center() * scale;
    const Vec2 extent = outline->size * scale;
    ui::Picture(slot, "Outline", "", {at.x, at.y, extent.x, extent.y}).sprite = outline;
  }
  Object& picture = slot.AddChild("Picture").At(-ink.center() * scale).Sized(sprite->size * scale);
  picture.Add<Image>(sprite);
  // The tint goes on the picture alone, so the outline keeps its own colour.
  picture.Add<Colorizer>(color);
  return slot;
}

}  // namespace qv
