// The board's pieces on a bare stage: a pool, a camera and a strip of racks, with no rules.
#include "board/pieces/ammo_rack_controller.h"
#include "board/pieces/board_background_controller.h"
#include "board/pieces/bomb_to_map_controller.h"
#include "board/pieces/dropped_item_controller.h"
#include "board/pieces/effects.h"
#include "board/pieces/hp_counter_controller.h"
#include "board/pieces/mini_ammo_rack_controller.h"
#include "board/pieces/object_pooler.h"
#include "board/pieces/tile_controller.h"
#include "engine/camera.h"
#include "engine/raycast.h"
#include "engine/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "game_test.h"
#include "model/colors_controller.h"
#include "model/game_variables.h"

namespace qv {
namespace {

using ColorsController::GetColor;
using testing::ElementsAre;

// Builds a scene of its own instead of opening a level, so each test drives the pieces by hand.
// The helpers take pieces from the pool, set them up and show them in the order the pieces need.
class PiecesTest : public GameTest {
 protected:
  // The builder passed to Define fills the two pointers, so they may be used once the scene has
  // loaded.
  void SetUp() override {
    StartAs(Profiles::Veteran);
    Stage::instance->Define("Pieces", [this](Object& root) {
      root.AddChild("Camera").Add<Camera>(8.5f, Color{});
      pool_ = &root.AddChild("Board").Add<ObjectPooler>();
      pool_->initializePool();
      strip_ = &Canvas::Create(root, "Canvas", 0).object().AddChild("Strip").At(0, -800);
      // The strip takes its width from its racks, which lets tests read from `strip_->size.x` how
      // many are open.
      strip_->Add<LayoutGroup>(Axis::Horizontal).fitContent = true;
    });
    Stage::instance->Load("Pieces");
    Frames(2);
  }

  // The stack lists the layers from the ground up and must not be empty, since its last entry is
  // what the tile shows. For {Floor, Barrel} the level is 1 and the sprite is the barrel.
  TileController& AddTile(const CellStack& stack, bool flip = false) {
    const int level = static_cast<int>(stack.size()) - 1;
    auto& tile = pool_->Take<TileController>(PoolCode::Tile);
    tile.SetBoardCoords(0, 0, level, level);
    tile.SetSprite(stack.back(), Util::GetTileColor(stack.back()), 0, flip, stack, 0);
    tile.object().SetActive(true);
    return tile;
  }

  AmmoRackController& AddRack(int type, int supply = 3) {
    auto& rack = AmmoRackController::Create(*strip_, type, 2, supply);
    rack.object().SetActive(true);
    // A rack with no supply starts closed and takes no room on the strip. The frame that follows
    // lets the layout settle before sizes are read.
    supply > 0 ? rack.InitFullRack() : rack.InitEmptyRack();
    Frames();
    return rack;
  }

  DroppedItemController& Drop(AmmoRackController& rack, bool doAnimation,
                              MiniAmmoRackController* mini = nullptr) {
    auto& item = pool_->Take<DroppedItemController>(PoolCode::DroppedItem);
    item.ShowDroppedItem(0, 0, {1, 2}, rack, mini, doAnimation);
    return item;
  }

  // Both point into the loaded scene, which owns the objects.
  ObjectPooler* pool_ = nullptr;
  Object* strip_ = nullptr;
};

TEST_F(PiecesTest, ThePoolHandsOutOnlyWhatIsHiddenAndReusesIt) {
  // A code without a pool yields null rather than a new copy.
  EXPECT_EQ(pool_->getPooledObject(511), nullptr);
  Object* first = pool_->getPooledObject(PoolCode::Tile);
  // Asking does not reserve a copy: as long as the object stays hidden, the next request gets the
  // same one. Callers have to show it before they ask again, or pass true to get a different one.
  EXPECT_EQ(pool_->getPooledObject(PoolCode::Tile), first);
  EXPECT_NE(pool_->getPooledObject(PoolCode::Tile, true), first);

  std::set<Object*> views;
  std::vector<TileController*> tiles;
  for (int i = 0; i < 100; ++i) {
    tiles.push_back(&AddTile({TileCode::Floor, TileCode::Barrel}));
    views.insert(tiles.back()->tileSprite());
  }
  // All hundred tiles are visible at once, so no two may share a view.
  EXPECT_EQ(views.size(), 100u);

  // A hidden tile keeps its view, for an undo.
  for (TileController* tile : tiles) tile->object().SetActive(false);
  EXPECT_FALSE(views.contains(pool_->getPooledObject(TileCode::Barrel)));

  // Release is what gives the view back to the pool; hiding the tile alone does not.
  for (TileController* tile : tiles) tile->Release();
  const int copies = pool_->object().childCount();
  for (int i = 0; i < 100; ++i)
    views.insert(AddTile({TileCode::Floor, TileCode::Barrel}).tileSprite());
  EXPECT_EQ(pool_->object().childCount(), copies);
  // The set already holds the first hundred views, so the second round may have added nine at
  // most. The unchanged child count shows that no new copies were made.
  EXPECT_LT(views.size(), 110u);
}

TEST_F(PiecesTest, AnEmptiedPoolForgetsItsCopiesAndLeavesThemWhereTheyAre) {
  // One copy is shown and one hidden, because the emptied pool has to forget both kinds.
  Object* shown = pool_->getPooledObject(PoolCode::Puff);
  shown->SetActive(true);
  Object* hidden = pool_->getPooledObject(PoolCode::Puff);
  ASSERT_NE(hidden, shown);
  Object& container = *shown->parent();
  const int copies = container.childCount();

  pool_->emptyPool(PoolCode::Puff);
  // Emptying a pool that does not exist must do nothing.
  pool_->emptyPool(511);
  Object* fresh = pool_->getPooledObject(PoolCode::Puff);
  EXPECT_NE(fresh, shown);
  EXPECT_NE(fresh, hidden);
  // The pool goes on working after being emptied: the new copy is still hidden, so it is handed
  // out again.
  EXPECT_EQ(pool_->getPooledObject(PoolCode::Puff), fresh);
  Frames();
  // The two old copies stay where they were and one new copy joins them, hence one more child.
  EXPECT_EQ(container.childCount(), copies + 1);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(pool_->getPooledObject(PoolCode::Tile), pool_->getPooledObject(PoolCode::Tile));
}

TEST_F(PiecesTest, ATileCentresItsViewAndCountsItsLayers) {
  const auto cannon = [](int color) { return TileCode::Colored(TileCode::Cannon, color); };
  TileController& tile =
      AddTile({TileCode::Floor, cannon(ColorCode::Green), cannon(ColorCode::Blue)}, true);
  const auto& counter = *tile.object().GetInChildren<HpCounterController>();
  EXPECT_EQ(Vec2(tile.getSizeX(), tile.getSizeY()), Vec2(2, 1));
  // A piece two cells wide is centred half a cell to the right of its own cell, (2 - 1) / 2 = 0.5,
  // and stays at 0 in height.
  EXPECT_EQ(tile.tileSprite()->position, Vec2(0.5f, 0));
  // The flip mirrors the view through a negative scale.
  EXPECT_EQ(tile.tileSprite()->scale.x, -1);
  EXPECT_EQ(counter.object().position.x, 1);
  // The floor is not counted, so three entries in the stack make two layers. The dots list them
  // from the bottom up, green before blue.
  EXPECT_EQ(counter.number()->id(), "number2");
  EXPECT_THAT(counter.dots(), ElementsAre(GetColor(ColorCode::Green), GetColor(ColorCode::Blue)));

  // The same tile is set up for another piece, so the cannon's view, the counter's offset and the
  // dots must all be gone. Two equal layers need no dots.
  tile.SetSprite(TileCode::Snail, ColorCode::Red, 0, false, {TileCode::Floor, 523, 523}, 0);
  EXPECT_FALSE(Shows("CannonController"));
  EXPECT_EQ(counter.object().position.x, 0);
  EXPECT_TRUE(counter.dots().empty());

  tile.SetSprite(TileCode::DecoPark, 0, 0, false, {TileCode::Floor, TileCode::DecoPark}, 0);
  EXPECT_FALSE(counter.object().activeSelf());
}

TEST_F(PiecesTest, AGroundShowsOnlyItsFirstDecorationObject) {
  using TileCode::Floor, TileCode::DecoPark;
  auto& tile = pool_->Take<TileController>(PoolCode::Tile);
  tile.SetBoardCoords(0, 0, 0, 0);
  tile.SetSprite(TileCode::FloorTile, 0, 0, false, {Floor, DecoPark}, 0);
  tile.object().SetActive(true);
  auto& ground = *tile.tileSprite()->Get<BoardBackgroundController>();
  // The decoration that came with the ground is its first child and the one that has to stay
  // visible; the two added after it are extras.
  Object& litter = ground.object().child(0);
  Object& second = ground.object().AddChild("Decoration");
  Object& third = ground.object().AddChild("Decoration");
  ASSERT_TRUE(litter.activeSelf());
  ASSERT_TRUE(second.activeSelf());

  ground.UpdateSpriteForFiller();
  EXPECT_TRUE(litter.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  EXPECT_FALSE(third.activeSelf());

  // Shown again by hand, so that the next call has something to hide.
  second.SetActive(true);
  ground.SetValues(TileCode::FloorTile, 0, 1, 2, {Floor, DecoPark}, 0);
  EXPECT_TRUE(litter.activeSelf());
  EXPECT_FALSE(second.activeSelf()) << "a ground set up again";
  // A wall has no decoration, so even the first one has to go.
  ground.SetValues(TileCode::WallTile, 3, 1, 2, {TileCode::Wall}, 0);
  EXPECT_FALSE(litter.activeSelf());
}

TEST_F(PiecesTest, ACounterIsDrawnOnThePaperInItsLayersOwnColour) {
  // What a frame draws, as the colours of its quads, in an order of their own.
  const auto drawnColors = [this] {
    std::vector<std::uint32_t> colors;
    const DrawList& list = game().Draw();
    // A quad has four vertices of one colour, so the first of each four is enough.
    for (std::size_t i = 0; i < list.vertices.size(); i += 4) {
      const Color c = list.vertices[i].color;
      colors.push_back(c.r << 24 | c.g << 16 | c.b << 8 | c.a);
    }
    // set_difference needs both its inputs sorted.
    std::ranges::sort(colors);
    return colors;
  };
  const auto key = [](Color c) { return std::uint32_t(c.r << 24 | c.g << 16 | c.b << 8 | c.a); };
  Object& object = Stage::instance->mainScene().AddChild("Counter").Hidden();
  auto& counter = object.Add<HpCounterController>();
  for (const bool dark : {false, true}) {
    GameVariables::instance->isDarkMode = dark;
    for (const int code :
         {TileCode::Colored(TileCode::Astronaut, ColorCode::Yellow),
          TileCode::Colored(TileCode::Wilson, ColorCode::Orange),
          TileCode::Colored(TileCode::Snail, ColorCode::Blue), TileCode::Book, TileCode::Bucket}) {
      // The frame without the counter is drawn anew for each case, since the colours of the scene
      // itself may change with dark mode.
      object.SetActive(false);
      Frames();
      const std::vector<std::uint32_t> without = drawnColors();
      counter.SetValues(code, 0, 0, 3, {TileCode::Floor, code, code, code});
      Frames();
      std::vector<std::uint32_t> added;
      // The difference respects repeats. If the layer's colour occurs once without the counter and
      // three times with it, two entries remain, one for the ring and one for the number.
      std::ranges::set_difference(drawnColors(), without, std::back_inserter(added));
      // The paper behind, and the ring and the number in the layer's colour.
      const Color own = GetColor(Util::GetTileColor(code));
      std::vector<std::uint32_t> expected{key(GetColor(ColorCode::Theme)), key(own), key(own)};
      std::ranges::sort(expected);
      EXPECT_EQ(added, expected) << code << (dark ? " dark" : " light");
    }
  }
}

TEST_F(PiecesTest, ABigObstacleKnowsTheDummiesOnItsOtherCells) {
  TileController& tile = AddTile({TileCode::Floor, TileCode::Colored(TileCode::Cannon, 1)});
  auto& dummy = pool_->Take<TileController>(PoolCode::Tile);
  dummy.SetBoardCoords(0, 1, 1, 1);
  dummy.SetSprite(TileController::kDummyCode, 0, 0, false, {TileCode::Floor}, 0);
  // Links both ways: the obstacle lists the dummy, and the dummy points back to it as its parent.
  tile.addChild(dummy);
  EXPECT_THAT(tile.getChildren(), ElementsAre(&dummy));
  EXPECT_EQ(dummy.parent, &tile);
  EXPECT_TRUE(dummy.isDummy);
  EXPECT_TRUE(dummy.getChildren().empty());
}

TEST_F(PiecesTest, AThrownBombArcsExplodesOnItsCellAndLeavesNothingBehind) {
  AmmoRackController& rack = AddRack(BombTypeCode::Red);
  const Vec2 cell(2, 1);
  auto& flyer = pool_->Take<BombToMapController>(PoolCode::FlyingBomb);
  // The rack is passed along with its type and strength, and the start and the target are world
  // positions.
  flyer.SetValues({0, -7}, cell, rack.type, rack.strength, false, rack);
  flyer.object().SetActive(true);
  ScreenTap(*pool_, cell, rack.type);
  ShowPuff(*pool_, cell);
  ShowHpLoss(*pool_, AddTile({TileCode::Floor, TileCode::Barrel}), 1);

  Frames(20);
  // Halfway in x is 1. The straight line from -7 to 1 would be at -3 there, so a height of 3 means
  // the arc lifts the bomb by 6.
  EXPECT_LT(Length(flyer.object().WorldPosition() - Vec2(1, 3)), 0.01f);
  Frames(21);
  // Pins the landing to one frame: nothing after 41 frames, the explosion after 42.
  EXPECT_FALSE(Shows("Explosion"));
  Frames(1);
  EXPECT_EQ(Get("Explosion").WorldPosition(), cell);
  EXPECT_TRUE(Heard("explosion0") || Heard("explosion1") || Heard("explosion2"));

  // Long enough for the slowest effect to end; each of them has to hide itself again.
  Wait(2.1f);
  for (const char* effect : {"BombToMap", "TapMark", "Puff", "HpLoss"}) EXPECT_FALSE(Shows(effect));
}

TEST_F(PiecesTest, APickedItemFollowsItsRackAsTheStripMoves) {
  AmmoRackController& rack = AddRack(BombTypeCode::Undo);
  DroppedItemController& item = Drop(rack, false);
  item.MapToBomb(item.object().WorldPosition());
  Wait(0.3f);
  EXPECT_FALSE(Shows("DroppedItem"));
  const Object& flyer = Get("BombToMap");
  // Moves the rack while the bomb is in the air, so a target stored at the start would be missed
  // by far.
  strip_->position.x = 400;
  WaitUntil([&] { return !flyer.activeSelf(); }, "the landing", 0.5f);
  // The landed bomb is hidden but keeps its last position, which can still be read.
  EXPECT_LT(Length(flyer.WorldPosition() - rack.getBombButton().WorldPosition()), 1);
}

TEST_F(PiecesTest, AnItemThrownAwayAsItAppearsCannotBePickedAgain) {
  DroppedItemController& item = Drop(AddRack(BombTypeCode::Glimos), true);
  // Stops in the middle of the appearing animation, when the item can already be hit.
  Frames(5);
  const Vec2 point = PointOf(item.object());
  ASSERT_THAT(RaycastColliders(point), ElementsAre(&item.object()));
  item.Throw(item.object().WorldPosition());
  // Checked without a frame in between: the item must stop taking taps at once, although it stays
  // visible until its animation ends.
  EXPECT_TRUE(RaycastColliders(point).empty());
  Wait(0.6f);
  EXPECT_FALSE(Shows("DroppedItem"));
}

TEST_F(PiecesTest, ARackClosesUpWhenEmptyAndOpensForAnItem) {
  AmmoRackController& rack = AddRack(BombTypeCode::Red, 1);
  AddRack(BombTypeCode::Blue);
  AddRack(BombTypeCode::Hint, 0);
  // Two open racks of 180 each; the empty one adds no width.
  EXPECT_EQ(strip_->size.x, 360);
  rack.setRackActive(true);
  EXPECT_TRUE(Shows("Fuse"));
  EXPECT_TRUE(rack.getRackActive());

  rack.setSupply(0);
  rack.playDissapearAnimation();
  EXPECT_FALSE(rack.getRackActive());
  Wait(0.35f);
  // The closed rack keeps the text of its last bomb instead of changing to zero.
  EXPECT_EQ(TextOf("BombCount"), "1");
  EXPECT_EQ(strip_->size.x, 180);

  rack.playReappearAnimation();
  Wait(0.6f);
  // The strip has its full width again before the bomb itself appears, which comes within the next
  // 0.1 s.
  EXPECT_EQ(strip_->size.x, 360);
  EXPECT_FALSE(rack.getBomb().activeSelf());
  Wait(0.1f);
  rack.playFuse();
  EXPECT_TRUE(CanTap(rack.getBombButton()));
  // Closing made the rack inactive and nothing has made it active since, so lighting the fuse must
  // show nothing.
  EXPECT_FALSE(Shows("Fuse"));
}

TEST_F(PiecesTest, ARackHidesAndShowsBothItsTexts) {
  AmmoRackController& rack = AddRack(BombTypeCode::Red);
  AmmoRackController& other = AddRack(BombTypeCode::Blue);
  const auto shown = [](const AmmoRackController& r) {
    return std::pair(r.object().Find("BombCount")->activeSelf(),
                     r.object().Find("BombStrength")->activeSelf());
  };
  rack.setSupplyTextVisible(false);
  EXPECT_EQ(shown(rack), std::pair(false, false));
  // The texts of another rack must not be touched.
  EXPECT_EQ(shown(other), std::pair(true, true));
  rack.setSupplyTextVisible(true);
  EXPECT_EQ(shown(rack), std::pair(true, true));
}

TEST_F(PiecesTest, TheLaterOfEmptyingAndRefillingWins) {
  AmmoRackController& rack = AddRack(BombTypeCode::Red, 0);
  auto& mini = MiniAmmoRackController::Create(*strip_, rack.type);
  rack.playReappearAnimation();
  mini.playReappearAnimation();
  // The previous test puts the end of reappearing beyond 0.6 s, so both animations are still
  // running when the next calls interrupt them.
  Wait(0.5f);
  rack.playDissapearAnimation();
  mini.playDissapearAnimation();
  Wait(0.1f);
  mini.playReappearAnimation();
  // Long enough for any step left over from an interrupted animation to act. The rack was closed
  // last and must stay empty, while the small one was opened last and must stay.
  Wait(1);
  EXPECT_FALSE(rack.getBomb().activeSelf());
  EXPECT_TRUE(mini.object().activeSelf());
}

TEST_F(PiecesTest, TheBubbleShrinksFromWhereItIsAndEveryBombHasItsText) {
  AmmoRackController& rack = AddRack(BombTypeCode::Red);
  rack.EnableInfoBar();
  Wait(0.5f);
  EXPECT_EQ(Get("InfoBar").scale.x, 2);
  // Closes the bubble at once, so that it grows again from the start and is caught after 0.1 s,
  // before it reaches its full scale of 2.
  rack.DisableInfoBar(true);
  rack.EnableInfoBar();
  Wait(0.1f);
  const float size = Get("InfoBar").scale.x;
  rack.DisableInfoBar();
  Frames(2);
  // Shrinking has to begin at the size just read; starting from the full scale would make the
  // bubble jump up first.
  EXPECT_LT(Get("InfoBar").scale.x, size);
  Wait(0.25f);
  EXPECT_FALSE(Shows("InfoBar"));

  for (const int type :
       {900, 901, 902, 903, 920, 923, 905, 906, 907, 908, 930, 931, 932, 933, 936, 937}) {
    rack.setType(type);
    rack.ShowBombInfo();
    Wait(0.5f);
    EXPECT_TRUE(ShowsText(": ")) << type;
    EXPECT_FALSE(ShowsText("missing")) << type;
    // The check of the texts has to run while the toast is still on the screen.
    AuditTexts();
    // Without this wait, the toast of one bomb could satisfy the check for the next.
    WaitUntil([&] { return !ShowsText(": "); }, "the toast to go");
  }
}

}  // namespace
}  // namespace qv
