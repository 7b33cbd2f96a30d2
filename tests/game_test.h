// The fixture of every test that plays the game: a Driver, whose game must show no missing asset
// and no text that overflows.
#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "model/interface_codes.h"

namespace qv {

class GameTest : public testing::Test, public Driver {
 protected:
  void TearDown() override { EXPECT_THAT(problems(), testing::IsEmpty()); }
};

}  // namespace qv
