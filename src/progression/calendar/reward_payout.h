// Pays bombs and Glimos out a unit at a time, so that the player sees them arrive. Their source is
// spent by then, so whatever is still owed is credited at once when no more frames may come.
#pragma once

#include <list>

#include "engine/component.h"

namespace qv {

class RewardPayout : public Component {
 public:
  // `type` is a BombTypeCode: one of the four stock bombs, or Glimos.
  void Pay(int type, int amount, int storyMode);

 private:
  struct Debt {
    int type;
    int amount;
    int storyMode;
  };

  void OnEnable() override;

  Routine PayInUnits(Debt owed);
  void Settle();
  static void Credit(Debt debt);

  std::list<Debt> debts_;
};

}  // namespace qv
