// One drawn element of the board: an obstacle layer with its counter, a floor, a piece of wall, or
// an unseen dummy that stands for a big obstacle on one of its other cells.
#pragma once

#include <vector>

#include "engine/object.h"
#include "model/board_matrix.h"
#include "views/obstacle_view.h"

namespace qv {

class BoxCollider;
class HpCounterController;
class ObjectPooler;

class TileController : public Component {
 public:
  static constexpr char kTag[] = "Tile";
  static constexpr int kDummyCode = 0;

  static void Build(Object& object, ObjectPooler& pool);

  TileController(ObjectPooler& pool, BoxCollider& collider, HpCounterController& counter)
      : pool_(pool), collider_(collider), tileHpInfo_(counter) {}

  int row = 0;
  int column = 0;
  int tileConstType = kDummyCode;
  int tileLevel = 0;
  int tileDisplayLevel = 0;
  int tileColor = 0;
  bool isActive = false;
  bool isDummy = false;
  // A big obstacle's dummies, and the way back from them.
  std::vector<TileController*> children;
  TileController* parent = nullptr;

  void SetBoardCoords(int newRow, int newColumn, int level, int displayLevel);
  // After SetBoardCoords. Whatever the tile was before is forgotten.
  void SetSprite(int tileCode, int spriteColor, int spriteIndex, bool flip, const CellStack& stack,
                 int hintTileBomb);
  // Gives the tile and its view back to the pool, for a board that is to be drawn again.
  void Release();

  void SetCollider(bool enabled);
  bool IsColliderEnabled() const;
  BoxCollider& collider() const { return collider_; }
  void addChild(TileController& child);
  const std::vector<TileController*>& getChildren() const { return children; }

  int GetTileSuperType() const { return Util::GetTileSuperType(tileConstType); }
  // Columns and rows.
  int getSizeX() const { return oc_.sizeX; }
  int getSizeY() const { return oc_.sizeY; }
  // The view, centred on the footprint; null for a dummy.
  Object* tileSprite() const { return tileSprite_; }

 private:
  void Attach(Object& view, bool flip);
  void Clear();

  ObjectPooler& pool_;
  BoxCollider& collider_;
  HpCounterController& tileHpInfo_;
  Object* tileSprite_ = nullptr;
  ObstacleController oc_;
};

}  // namespace qv
