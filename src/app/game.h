// The whole game: the engine, the scenes it knows, and the services that outlive them. Destroying
// it is quitting, and building another on the same platform is a restart.
#pragma once

#include "engine/engine.h"

namespace qv {

struct GameOptions {
  bool editor = false;
};

class Game {
 public:
  explicit Game(Platform& platform, GameOptions options = {});

  // Plays until the player quits.
  void Run();
  // One turn of that: a frame, shown unless the game is in the background.
  void Tick(float seconds);

  void Frame(float seconds) { engine_.Frame(seconds); }
  const DrawList& Draw();

 private:
  Platform& platform_;
  Engine engine_;
};

}  // namespace qv
