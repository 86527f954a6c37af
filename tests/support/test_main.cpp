// The main function of every test program: GoogleTest's, plus the guard that gives each test the
// program-wide records at their start values and puts them back afterwards.
#include <gtest/gtest.h>

#include "core/state_records.h"

namespace {

// A test starts after the guard saved the records and ends before it restores them, fixtures
// included: whatever a test leaves in a record is gone before the next one starts.
class StateGuard final : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { saveAllRecords(); }
  void OnTestEnd(const ::testing::TestInfo&) override { restoreAllRecords(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new StateGuard);
  return RUN_ALL_TESTS();
}
