#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr int kGlyphCount = 95;  // characters 32 (space) to 126 ("~")

struct BitmapFont {
  std::array<int32_t, kGlyphCount> width{};
  std::array<int32_t, kGlyphCount> offset{};
};

// Font1 is the highlight font, Font2 the normal one.
extern BitmapFont font1;
extern BitmapFont font2;

// Parses a ".fs" width list into the font; false when it yields fewer than 94 widths.
bool parseFontWidths(const uint8_t* data, size_t size, BitmapFont& font);
void loadFonts();

int32_t drawText(int32_t x, int32_t y, const char* text, int32_t count, bool highlight);
int32_t drawTextCentred(int32_t x, int32_t y, const char* text, int32_t count, bool highlight);
// A signed decimal number from the digit strip, centred on x.
void drawNumber(int32_t x, int32_t y, int32_t value);
