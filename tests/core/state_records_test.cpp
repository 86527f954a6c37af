#include "core/state_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/shared_state.h"

namespace {

// A record that owns memory, so the sanitizer build sees a record lost or freed twice.
struct OwningRecord {
  int32_t counter = 7;
  std::unique_ptr<std::string> text = std::make_unique<std::string>("start");
};

OwningRecord owning;
RegisteredRecord<OwningRecord> registration{owning};

void change(int32_t counter, const char* text, int8_t level) {
  owning.counter = counter;
  *owning.text = text;
  shared.level = level;
  shared.screenState = ScreenState::Play;
}

// The test guard runs every test between a save and a restore, so each test starts here from
// the start values whatever the one before it did.
TEST(StateRecords, EachTestStartsFromTheStartValues) {
  EXPECT_EQ(owning.counter, 7);
  EXPECT_EQ(*owning.text, "start");
  EXPECT_EQ(shared.level, 1);
  EXPECT_EQ(shared.screenState, ScreenState::Menu);
  change(99, "left behind", 9);
}

TEST(StateRecords, EachTestStartsFromTheStartValuesAgain) {
  EXPECT_EQ(owning.counter, 7);
  EXPECT_EQ(*owning.text, "start");
  EXPECT_EQ(shared.level, 1);
  change(98, "left behind too", 8);
}

TEST(StateRecords, SavesNestAndEachRestoreBringsBackTheRecordSavedLast) {
  change(1, "outer", 3);
  saveAllRecords();
  EXPECT_EQ(owning.counter, 7);
  EXPECT_EQ(shared.level, 1);
  change(2, "inner", 4);
  saveAllRecords();
  EXPECT_EQ(*owning.text, "start");
  change(3, "innermost", 5);

  restoreAllRecords();
  EXPECT_EQ(owning.counter, 2);
  EXPECT_EQ(*owning.text, "inner");
  EXPECT_EQ(shared.level, 4);
  restoreAllRecords();
  EXPECT_EQ(owning.counter, 1);
  EXPECT_EQ(*owning.text, "outer");
  EXPECT_EQ(shared.level, 3);
  EXPECT_EQ(shared.screenState, ScreenState::Play);
}

}  // namespace
