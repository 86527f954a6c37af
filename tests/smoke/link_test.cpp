#include <gtest/gtest.h>

#include "app/screen_state.h"

TEST(Startup, ProgramStartsInTheMenu) {
  EXPECT_EQ(screenState, ScreenState::Menu);
}
