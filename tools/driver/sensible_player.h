// A player who finds the game in any state at all, and gets on by what is on the screen: reads what
// is said, closes what is open, and goes back. Each errand throws std::runtime_error when there is
// no way to do it.
#pragma once

#include "driver/driver.h"

namespace qv {

class SensiblePlayer {
 public:
  explicit SensiblePlayer(Driver& driver) : driver_(driver) {}

  // Ends with nothing open and time running.
  void ReturnToWorldMap();
  // From the world map. Worlds and levels count from 0.
  void OpenLevel(int world, int level);
  // Plays the solution on a board that has just been opened, as far as the victory dialog.
  void WinLevel();

 private:
  void Pursue(std::string_view goal, const std::function<bool()>& done,
              const std::function<void()>& step);
  bool TapIfInReach(Object* object);
  bool Dismiss();
  bool IsAtRestIn(std::string_view scene) const;
  void StepBack();

  Driver& driver_;
};

}  // namespace qv
