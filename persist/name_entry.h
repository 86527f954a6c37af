#pragma once
#include <array>
#include <cstdint>

constexpr char kNameCursor = '_';

// The typed name followed by the cursor "_", NUL-terminated; length counts the cursor.
struct NameBuffer {
  std::array<char, 16> text{};
  uint8_t length = 0;
};

// These work on ScoreTables::nameBuffer.
void resetNameEntry();
void nameEntryAddChar(uint32_t character);
void nameEntryBackspace();
// For a player without a keyboard: steps the last typed character through A to Z, space and the
// digits (step 1 forward, -1 back, wrapping). With nothing typed yet it types "A"; a character
// outside that round (typed on the keyboard) becomes "A".
void nameEntryCycleLetter(int step);
