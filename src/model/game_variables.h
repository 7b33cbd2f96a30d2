// The live profile, reached from everywhere through GameVariables::instance. It also owns what the
// model keeps for the length of a game: the loaded levels and the keys of the checked preferences.
#pragma once

#include "engine/component.h"
#include "model/checked_prefs.h"
#include "model/level_buffer.h"
#include "model/profile.h"

namespace qv {

class GameVariables : public SingletonComponent<GameVariables>, public Profile {
 public:
  GameVariables();

  static GameVariables& Instance() { return *instance; }

  // Back to a new player's profile, in the stored language and theme; on the first start it
  // chooses them.
  void SetDefaultValues();

  LevelBuffer levelBuffer;

 protected:
  void Awake() override { SetDefaultValues(); }

 private:
  IntegrityKeys integrityKeys_;
};

}  // namespace qv
