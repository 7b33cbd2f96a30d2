// What a player has earned, and the rules it must keep whatever the player does. Each check throws
// std::runtime_error, naming the first thing that is wrong.
#pragma once

#include "model/profile.h"

namespace qv {

class Holdings {
 public:
  explicit Holdings(const Profile& profile);

  void CheckNoneIsNegative() const;
  // Stars, open levels and worlds, owned items and life slots only ever grow.
  void CheckProgressSince(const Holdings& earlier) const;
  // For a span in which the player has spent nothing.
  void CheckPurseSince(const Holdings& earlier) const;

 private:
  struct Amount {
    const char* name;
    int value;
  };

  decltype(Profile::levelStatus) levels_;
  decltype(Profile::worldStatus) worlds_;
  decltype(Profile::shopItemsStatus) items_;
  int lives_;
  int lifeSlots_;
  std::array<Amount, 6> purse_;
};

}  // namespace qv
