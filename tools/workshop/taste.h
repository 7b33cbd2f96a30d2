// The designer's taste as a number: how far a board is from its recipe, from looking deliberate,
// and from having a solution worth finding.
#pragma once

#include "workshop/draft.h"

namespace qv::workshop {

struct Verdict {
  int faults = 0;       // demands of the recipe that are not met
  float blemishes = 0;  // everything else; lower is better

  float Cost() const { return 25.f * static_cast<float>(faults) + blemishes; }
};

Verdict Judge(const Brief& brief, const Outcome& outcome);

}  // namespace qv::workshop
