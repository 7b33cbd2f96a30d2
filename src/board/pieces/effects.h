// The board's passing effects, each taken from the pool, placed in the world and shown in one call.
#pragma once

#include "engine/object.h"

namespace qv {

class ObjectPooler;
class TileController;

// `rackType` colours the ring: the BombTypeCode thrown, or ColorCode::Grey6 for none.
void ScreenTap(ObjectPooler& pool, Vec2 at, int rackType);
void ShowPuff(ObjectPooler& pool, Vec2 at);
// Throws off the piece that `obstacle` loses at that display level (1 is its body). For a big
// obstacle pass the anchor's tile, not one of its parts.
void ShowHpLoss(ObjectPooler& pool, const TileController& obstacle, int displayLevel);

// The pool's templates.
void BuildTapMark(Object& object);
void BuildPuff(Object& object);

}  // namespace qv
