// The fixture of tests that play in a battle.
#pragma once

#include <gtest/gtest.h>

#include "battle/support/battle.h"
#include "engine/core/log.h"

namespace kv {

// A test fails if it logs an error that it has not expected.
class BattleTest : public testing::Test, public Battle {
 protected:
  void TearDown() override {
    EXPECT_EQ(Log::ErrorCount(), expectedErrors) << "The last error: " << Log::LastError();
  }

  int expectedErrors = 0;
};

}  // namespace kv
