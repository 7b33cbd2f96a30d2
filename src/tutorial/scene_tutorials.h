// Gives each scene its "TutorialSystem": loads the scene's graph, and binds the names in it to the
// scene's controller.
#pragma once

#include "tutorial/bindings.h"

namespace qv {

class ActiveBoard;
class DeveloperController;
class LevelController;
class MapController;
class Object;
class SavePoint;
class ShopController;

// What every graph may use.
Bindings CommonBindings(SavePoint& savePoint);
// And what the graphs of the shop and of the market may use besides.
Bindings ShopBindings(SavePoint& savePoint, ShopController& shop);
Bindings MarketBindings(SavePoint& savePoint, DeveloperController& market);

void AddWorldMapTutorial(Object& root, MapController& map);
void AddLevelMapTutorial(Object& root, LevelController& map);
void AddBoardTutorial(Object& root, ActiveBoard& board);
void AddShopTutorial(Object& root, ShopController& shop);
void AddMarketTutorial(Object& root, DeveloperController& market);

}  // namespace qv
