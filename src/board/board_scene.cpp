#include "board/board_scene.h"

namespace qv {

void BuildBoardScene(Object&) {}

}  // namespace qv
