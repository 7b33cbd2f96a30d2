// The screens on which a player may sit and do nothing, and what doing nothing there allocates.
#pragma once

#include <span>

#include "driver/driver.h"

namespace qv {

struct IdleScreen {
  const char* name;
  void (*open)(Driver&);
};

std::span<const IdleScreen> IdleScreens();

// Starts a veteran's game, opens the screen, lets it settle and then counts for ten seconds.
int CountIdleAllocations(Driver& driver, const IdleScreen& screen);

}  // namespace qv
