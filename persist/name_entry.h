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
