/*
 * Tests nameEntryCycleLetter, which steps the last letter of the global nameBuffer around a round
 * of A to Z, then space, then 0 to 9, then back to A. That round has 37 places, so 37 steps bring
 * a letter back to itself and a step of 38 moves it one place. On an empty buffer a step in either
 * direction adds an 'A'. A character outside the round, such as 'a' or '!', also becomes 'A'.
 */
#include <gtest/gtest.h>

#include <string>

#include "persist/name_entry.h"
#include "support/state_names.h"

namespace {

// What a player without a keyboard does to the name: step the last letter through the round.
TEST(NameLetters, StepThroughLettersSpaceAndDigitsAndWrap) {
  struct Case {
    const char* typed;  // on the keyboard, before the steps
    int step;
    int times;
    std::string text;
  } cases[] = {
      {"", 1, 1, "A_"},     {"", -1, 1, "A_"},
      {"", 1, 2, "B_"},     {"A", 1, 1, "B_"},
      {"A", -1, 1, "9_"},   {"Z", 1, 1, " _"},
      {" ", 1, 1, "0_"},    {"9", 1, 1, "A_"},
      {"SA", 1, 12, "SM_"}, {"A", 1, 37, "A_"},
      {"A", 38, 1, "B_"},   {"a", 1, 1, "A_"},
      {"!", -1, 1, "A_"},   {"ABCDEFGHIJKLMN", 1, 1, "ABCDEFGHIJKLMO_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " stepped " + std::to_string(c.step) + " x " +
                 std::to_string(c.times));
    resetNameEntry();
    for (const char* t = c.typed; *t != '\0'; ++t) nameEntryAddChar(static_cast<uint8_t>(*t));
    // For "SA", twelve steps of 1 take the A through B, C and so on up to M.
    for (int i = 0; i < c.times; ++i) nameEntryCycleLetter(c.step);
    EXPECT_EQ(std::string(nameBuffer.text.data()), c.text);
    EXPECT_EQ(nameBuffer.length, c.text.size());
  }
}

TEST(NameLetters, ADamagedBufferStartsAfresh) {
  nameBuffer.text.fill('x');
  nameBuffer.length = 200;
  // A buffer with no terminator and a length past its end gets restarted, so one step gives "A_".
  nameEntryCycleLetter(1);
  EXPECT_EQ(std::string(nameBuffer.text.data()), "A_");
}

}  // namespace
