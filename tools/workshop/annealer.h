// Grows one draft from nothing by small random changes, keeping those that please (taste.h) and,
// less and less often, those that do not.
#pragma once

#include "workshop/dice.h"
#include "workshop/draft.h"

namespace qv::workshop {

// The best board met on the way.
Outcome Anneal(const Brief& brief, Dice& dice);

}  // namespace qv::workshop
