/*
 * Checks that screenState holds ScreenState::Menu when the test program starts.
 */
#include <gtest/gtest.h>

#include "core/shared_state.h"
#include "support/state_names.h"

TEST(Startup, ProgramStartsInTheMenu) {
  EXPECT_EQ(screenState, ScreenState::Menu);
}
