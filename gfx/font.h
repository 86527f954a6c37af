#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr int kGlyphCount = 95;  // characters 32 (space) to 126 ("~")

struct BitmapFont {
  std::array<int32_t, kGlyphCount> width{};
  std::array<int32_t, kGlyphCount> offset{};
};

// Parses a ".fs" width list into the font, each width held to 0 to 4096; false when it yields
// fewer than 94 widths.
bool parseFontWidths(const uint8_t* data, size_t size, BitmapFont& font);
// Reads "Font1.fs" and "Font2.fs" of the current skin (the Space skin as the fall-back) into
// the skin's two fonts (see SkinArt); a width list neither has fails the skin load.
void loadFonts();

// Text in Font1 (highlight) or Font2 onto the back buffer; returns the width drawn.
int32_t drawText(int32_t x, int32_t y, const char* text, int32_t count, bool highlight);
int32_t drawTextCentred(int32_t x, int32_t y, const char* text, int32_t count, bool highlight);
// A signed decimal number from the digit strip, centred on x.
void drawNumber(int32_t x, int32_t y, int32_t value);
