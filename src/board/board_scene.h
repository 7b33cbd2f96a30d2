// The scene "Board": the camera, the board, and the shelf of racks under it.
#pragma once

namespace qv {

class Object;

void BuildBoardScene(Object& root);

}  // namespace qv
