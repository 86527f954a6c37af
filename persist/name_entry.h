#pragma once
#include <array>
#include <cstdint>

// The typed name followed by the cursor "_", NUL-terminated; length counts the cursor.
struct NameBuffer {
  std::array<char, 16> text{};
  uint8_t length = 0;
};

extern NameBuffer nameBuffer;

void resetNameEntry();
void nameEntryAddChar(uint32_t character);
void nameEntryBackspace();
void drawNameEntry();
