// The main function of every test program: GoogleTest's, plus the guard that gives each test the
// program-wide records at their start values and puts them back afterwards.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "core/state_records.h"
#include "platform/module_check.h"

namespace {

// A test starts after the guard saved the records and ends before it restores them, fixtures
// included: whatever a test leaves in a record is gone before the next one starts.
class StateGuard final : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { saveAllRecords(); }
  void OnTestEnd(const ::testing::TestInfo&) override { restoreAllRecords(); }
};

// A test can make the module check's child misbehave (QUARVENT_TEST_CHECK=crash or sleep) to
// see how the game takes it; the child is this program started again.
void misbehaveIfAsked(int argc, char** argv) {
  const char* how = std::getenv("QUARVENT_TEST_CHECK");
  if (how == nullptr || argc != 3 || std::strcmp(argv[1], "--check-module") != 0) return;
  if (std::strcmp(how, "crash") == 0) raise(SIGSEGV);
  if (std::strcmp(how, "sleep") == 0) {
    for (;;) pause();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The music checks each module in a copy of the running program: in a test, this one.
  misbehaveIfAsked(argc, argv);
  platform::runModuleCheckIfAsked(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StateGuard);
  return RUN_ALL_TESTS();
}
