// Everything that comes and goes on the board, kept for reuse. A copy is in use exactly while its
// own active flag is set: take one, set it up, show it, and hide it to give it back.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/object.h"

namespace qv {

// The views of the obstacles are pooled too, each under the TileCode of its kind.
namespace PoolCode {
inline constexpr int Tile = 100;         // TileController
inline constexpr int TapMark = 102;      // see effects.h
inline constexpr int Puff = 103;         // see effects.h
inline constexpr int FlyingBomb = 110;   // BombToMapController
inline constexpr int HpLoss = 115;       // see effects.h
inline constexpr int DroppedItem = 118;  // DroppedItemController
inline constexpr int Ground = 504;       // BoardBackgroundController
}  // namespace PoolCode

// It goes on the board's own object: tiles become children of that, and the rest lives beside it.
class ObjectPooler : public Component {
 public:
  void initializePool();

  // A hidden copy, or null for a code that is not pooled. Until it is shown it is handed out again.
  Object* getPooledObject(int objCode, bool forceNew = false);
  template <class T>
  T& Take(int objCode) {
    return *getPooledObject(objCode)->Get<T>();
  }

  // Forgets every copy of the entry, shown or not, and leaves them where they are: the next request
  // makes a new one.
  void emptyPool(int objCode);
  // Ends every flight, burst and dropped item.
  void HideEffects();
  // Hides a view and takes it off its tile.
  void Shelve(Object& view);

 private:
  struct PooledObject {
    std::string_view name;
    std::function<void(Object&)> build;
    Object* container = nullptr;
    std::vector<Object*> objects;
    std::size_t cursor = 0;  // the copy last handed out
  };

  void Define(int objCode, std::string_view name, Object& container, int pooledAmount,
              std::function<void(Object&)> build);
  static void Grow(PooledObject& entry, std::size_t copies);

  std::map<int, PooledObject> pooledObject_;
  Object* spareViews_ = nullptr;
};

}  // namespace qv
