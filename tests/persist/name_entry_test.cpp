/*
 * Tests the name-entry buffer by driving resetNameEntry, nameEntryAddChar and nameEntryBackspace
 * and then reading the global nameBuffer directly. Every case starts from a reset and feeds its
 * characters in order. It then checks the text, which ends in a '_' cursor, the length, which
 * counts that cursor, and the zero byte that follows it.
 */
#include "persist/name_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/state_names.h"

namespace {

// The loop sends this value to nameEntryBackspace, and sends every other value to
// nameEntryAddChar.
constexpr uint32_t kBackspace = 8;

std::string shown() {
  // Reads only up to the first zero byte, so the result depends on the terminator that follows the
  // cursor.
  return std::string(nameBuffer.text.data());
}

TEST(NameEntryTest, TypingAndBackspaceKeepTheCursorAndTheLimit) {
  struct Case {
    const char* what;
    std::vector<uint32_t> typed;
    std::string text;
  } cases[] = {
      {"nothing", {}, "_"},
      {"backspace on empty", {kBackspace, kBackspace}, "_"},
      {"20 characters keep 14",
       std::vector<uint32_t>(std::begin("ABCDEFGHIJKLMNOPQRST"),
                             std::end("ABCDEFGHIJKLMNOPQRST") - 1),
       "ABCDEFGHIJKLMN_"},
      {"backspace mid-word", {'A', 'B', kBackspace, 'C'}, "AC_"},
      {"backspace the only letter", {'A', kBackspace}, "_"},
      {"backspace after the limit",
       {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3', '4', '5', kBackspace},
       "1234567890123_"},
      {"outside 32 to 126 refused", {9, 31, 127, 0xE9, 0x263A, 'x', 13, 0}, "x_"},
      {"space and tilde enter", {' ', '~'}, " ~_"},
  };
  for (const Case& c : cases) {
    // nameBuffer is global and shared by all cases, so each case has to begin from a reset.
    resetNameEntry();
    for (uint32_t character : c.typed) {
      if (character == kBackspace) {
        nameEntryBackspace();
      } else {
        nameEntryAddChar(character);
      }
    }
    EXPECT_EQ(shown(), c.text) << c.what;
    // The length counts the cursor too: "AC_" gives 3.
    EXPECT_EQ(nameBuffer.length, c.text.size()) << c.what;
    // The byte after the cursor always terminates the text.
    EXPECT_EQ(nameBuffer.text[nameBuffer.length], 0) << c.what;
  }
}

TEST(NameEntryTest, ResetClearsEveryByteButTheCursor) {
  // Types up to the 14-letter limit so that every byte before the cursor is written before the
  // reset.
  for (char c : std::string("ABCDEFGHIJKLMN")) nameEntryAddChar(static_cast<uint8_t>(c));
  resetNameEntry();
  // A value-initialised array is all zero bytes, so only the cursor byte differs from it.
  std::array<char, 16> expected{};
  expected[0] = '_';
  EXPECT_EQ(nameBuffer.text, expected);
  EXPECT_EQ(nameBuffer.length, 1);
}

}  // namespace
