#include "platform/hang_up.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A closed terminal must become one request to end, not the end of the process.
TEST(HangUp, IsCaughtAndTakenOncePerSignal) {
  platform::catchHangUp();
  EXPECT_FALSE(platform::takeHangUp());
  std::raise(SIGHUP);
  EXPECT_TRUE(platform::hangUpPending());
  EXPECT_TRUE(platform::takeHangUp());
  EXPECT_FALSE(platform::takeHangUp());
  EXPECT_FALSE(platform::hangUpPending());
}

}  // namespace
