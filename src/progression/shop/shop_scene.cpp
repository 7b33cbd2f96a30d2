/*
 * Builds the style shop's objects and connects their input to ShopController. The constructor lays
 * out the room, the fitting room, the shelves and the card, and fills the members that Start and
 * Redraw later use. Scrolling leads to SetScrollValue, tabs to SetActiveScroll, and the card's
 * buttons to the buying, locking and re-roll handlers. The mascot's clips are defined here and
 * started by name from the controller.
 */
#include "progression/shop/shop_scene.h"

#include "engine/animator.h"
#include "engine/particles.h"
#include "model/game_variables.h"
#include "progression/shop/item_shelf.h"
#include "progression/shop/shop_controller.h"
#include "shell/mascot.h"
#include "tutorial/scene_tutorials.h"

namespace qv {
namespace {

constexpr float kTabPitch = 174;

// The figure stands on its object, so that it squashes and stretches from the feet.
Animator& AddModel(Object& canvas) {
  Object& model = canvas.AddChild("Model").At(0, -78);
  // The figure wears the try-on outfit, so it can show items that are not yet applied or owned.
  Mascot::AddFigure(model, "Mascot", Outfit::TriedOn).At(0, 400);
  auto& sparkles =
      model.AddChild("Sparkles")
          .At(0, 380)
          .Add<ParticleSystem>(ParticleSettings{.sprites = {LoadSprite("board/effects/sparkle")},
                                                .burst = 18,
                                                .lifetime = {0.5f, 0.9f},
                                                .size = {50, 90},
                                                .growth = 0.2f,
                                                .speed = {300, 620},
                                                .spin = {-120, 120},
                                                .radius = 90,
                                                .drag = 1.5f});
  sparkles.object().Add<Colorizer>(ui::kPrimary);

  auto& animator = model.Add<Animator>();
  animator.defaultState = "Idle";
  // An empty path animates the model itself, a name one of its parts. Idle ends on the angles it
  // starts with, so its loop of 4 seconds has no jump. The other two clips run once and hand back
  // to Idle; ShowOff also fires the sparkles as it starts.
  return animator
      .Add(Clip("Idle")
               .Key("Head", Property::Rotation, {{0, 0}, {1, 2}, {3, -2}, {4, 0}})
               .Key("Arm", Property::Rotation, {{0, 0}, {2, -5}, {4, 0}})
               .Looping())
      .Add(Clip("TryOn")
               .Key("", Property::ScaleY, {{0, 1}, {0.08f, 0.95f}, {0.2f, 1.02f}, {0.3f, 1}})
               .Key("", Property::ScaleX, {{0, 1}, {0.08f, 1.04f}, {0.2f, 0.99f}, {0.3f, 1}})
               .Then("Idle"))
      .Add(Clip("ShowOff")
               .Key("Mascot", Property::Y, {{0, 0}, {0.22f, 46}, {0.44f, 0}})
               .Key("Arm", Property::Rotation, {{0, 0}, {0.22f, -24}, {0.7f, 0}})
               .Call(0, [&sparkles] { sparkles.Play(); })
               .Then("Idle"));
}

}  // namespace

ShopController::ShopController(Object& root) {
  Object& canvas = AddRoom(root, "ShopCanvas", "shop/boutique.png");
  AddFittingRoom(canvas);
  AddShelves(canvas);
  AddCard(canvas);
  AddBlockingPanel(canvas);
}

void ShopController::AddFittingRoom(Object& canvas) {
  AddTitle(canvas, "Sys.StyleShop");
  AddKeeper(canvas, "shop/outfitter", {-385, 150});
  mascot_ = &AddModel(canvas);

  buttonApply_ = &ui::TextButton(
                      canvas, "ApplyButton", "Shop.Apply", {372, -88, 310, 116},
                      [this] { SaveData(); }, ColorCode::Mint)
                      .object();
  auto& animator = buttonApply_->Add<Animator>();
  animator.Add(Clip("Appear").Key("", Property::Scale, {{0, 0.6f}, {0.2f, 1}}, Ease::Overshoot));
  animator.defaultState = "Appear";
}

void ShopController::AddShelves(Object& canvas) {
  // Centres the row of tabs: six tabs 174 apart run from -435 to 435.
  Vec2 tabAt(-kTabPitch * (ShopCategory::Count - 1) / 2, -274);
  for (const ShopCatalogue::Department& department : ShopCatalogue::kDepartments) {
    // Holding the department by reference works because kDepartments is a constant that lasts as
    // long as the program; a copy local to the loop would be gone by the time of the tap.
    ItemShelf& shelf = ItemShelf::Add(canvas, department, tabAt, [this, &department] {
      ButtonTap();
      SetActiveScroll(department.category);
    });
    SnapScrollView& scroll = shelf.scroll();
    scroll.IndexChanged.Bind([this](int) { SetScrollValue(); });
    // A tap does not try the item on itself. It scrolls the item to the middle, and the change of
    // index does the rest through SetScrollValue.
    scroll.ItemClicked.Bind([this, &scroll](int item) {
      scroll.ScrollTo(item);
      UpdateNotificationLEDs(item);
    });
    // Stored by category, though the tabs are laid out in table order.
    shelves_[department.category] = &shelf;
    tabAt.x += kTabPitch;
  }
}

void ShopController::AddCard(Object& canvas) {
  // Category and item are read at the moment of the tap, so one card serves every tab.
  const auto askToBuy = [this] {
    OnGlimosButtonClick(currentActiveCategory_,
                        GameVariables::instance->TryOnItem(currentActiveCategory_));
  };
  card_.emplace(canvas, ItemCard::Actions{.explainLock = OnLockedButtonClick,
                                          .buy = askToBuy,
                                          .reroll = [this] { GenerateJesterItem(); }});
}

void BuildShopScene(Object& root) {
  AddShopTutorial(root, root.AddChild("ShopController").Add<ShopController>(root));
}

}  // namespace qv
