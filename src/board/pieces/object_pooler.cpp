/*
 * Keeps one entry per code in a map: how to build a copy, which container it starts in, and the
 * copies made so far. initializePool fills the map and has to run first, since a request for an
 * undefined code gets null. getPooledObject then hands out copies, and Grow builds more when a
 * search finds none hidden. Nothing is told when a copy comes back; the search just reads its
 * active flag.
 */
#include "board/pieces/object_pooler.h"

#include "board/pieces/board_background_controller.h"
#include "board/pieces/bomb_to_map_controller.h"
#include "board/pieces/dropped_item_controller.h"
#include "board/pieces/effects.h"
#include "board/pieces/hp_loss_mover.h"
#include "board/pieces/tile_controller.h"

namespace qv {
namespace {

// An exhausted entry grows by this share of itself. Only a search that finds nothing goes all the
// way round, so a whole board costs a few looks for each copy taken.
constexpr std::size_t kGrowthDivisor = 16;

}  // namespace

void ObjectPooler::initializePool() {
  Object& scene = *object().parent();
  Object& effects = scene.AddChild("EffectsContainer");
  Object& bombs = scene.AddChild("BombToMapContainer");
  // Set before the entries below, which take it as their container, and HideEffects compares
  // against it later.
  spareViews_ = &scene.AddChild("SpareViews");

  Define(PoolCode::Tile, "Tile", object(), 0,
         [this](Object& tile) { TileController::Build(tile, *this); });
  Define(PoolCode::Ground, "Ground", *spareViews_, 0, BoardBackgroundController::Build);
  // Each builder holds a reference to its kind, so the kinds must outlive the pool.
  for (const ViewKind& kind : AllViewKinds()) {
    Define(kind.code, kind.name, *spareViews_, 0,
           [&kind](Object& view) { ObstacleView::Build(view, kind); });
  }

  Define(PoolCode::TapMark, "TapMark", effects, 2, BuildTapMark);
  Define(PoolCode::Puff, "Puff", effects, 24, BuildPuff);
  Define(PoolCode::HpLoss, "HpLoss", effects, 16, HpLossMover::Build);
  Define(PoolCode::DroppedItem, "DroppedItem", effects, 4,
         [this](Object& item) { item.Add<DroppedItemController>(item, *this); });
  Define(PoolCode::FlyingBomb, "BombToMap", bombs, 4,
         [](Object& flyer) { flyer.Add<BombToMapController>(flyer); });
}

Object* ObjectPooler::getPooledObject(int objCode, bool forceNew) {
  const auto found = pooledObject_.find(objCode);
  if (found == pooledObject_.end()) return nullptr;
  PooledObject& entry = found->second;
  const std::size_t count = entry.objects.size();

  // The cursor stays on the copy it returns and moves on only past one that is shown. An empty
  // entry skips the loop, so there is no remainder by zero.
  for (std::size_t looks = 0; !forceNew && looks < count; ++looks) {
    if (!entry.objects[entry.cursor]->activeSelf()) return entry.objects[entry.cursor];
    entry.cursor = (entry.cursor + 1) % count;
  }
  // With 40 copies all shown this adds 1 + 40 / 16 = 3, and the cursor goes to index 40, the first
  // new one.
  Grow(entry, 1 + count / kGrowthDivisor);
  entry.cursor = count;
  return entry.objects[count];
}

void ObjectPooler::emptyPool(int objCode) {
  const auto found = pooledObject_.find(objCode);
  if (found == pooledObject_.end()) return;
  found->second.objects.clear();
  found->second.cursor = 0;
}

void ObjectPooler::HideEffects() {
  for (const auto& [code, entry] : pooledObject_) {
    // Tiles and views are told apart by the container they were defined with, which stays the same
    // while a view hangs on a tile.
    if (entry.container == &object() || entry.container == spareViews_) continue;
    for (Object* copy : entry.objects) copy->SetActive(false);
  }
}

void ObjectPooler::Shelve(Object& view) { view.Hidden().SetParent(*spareViews_); }

void ObjectPooler::Define(int objCode, std::string_view name, Object& container, int pooledAmount,
                          std::function<void(Object&)> build) {
  // The assignment yields the entry stored in the map, so Grow fills that one. An amount of 0 only
  // registers the code.
  Grow(pooledObject_[objCode] = {name, std::move(build), &container}, pooledAmount);
}

void ObjectPooler::Grow(PooledObject& entry, std::size_t copies) {
  for (std::size_t i = 0; i < copies; ++i) {
    // Hidden before it has components, so that being made is not a first enabling.
    Object& copy = entry.container->AddChild(entry.name).Hidden();
    entry.build(copy);
    entry.objects.push_back(&copy);
  }
}

}  // namespace qv
