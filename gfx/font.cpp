#include "gfx/font.h"

#include <string>
#include <vector>

#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "platform/files.h"
#include "skin/archive.h"
#include "skin/skin_notes.h"

namespace {

constexpr int kFirstChar = 32;
constexpr int kLastChar = 126;
constexpr int kFewestWidths = kGlyphCount - 1;

// No glyph is wider than this; with 95 of them every offset and every text's width stays far
// inside 32 bits.
constexpr int32_t kWidestGlyph = 4096;

// The running number folds every byte that is not a separator in as a digit, and wraps at 32
// bits the way the game always did; unsigned arithmetic keeps a garbage file harmless. Any
// number other than 0 takes a glyph, as it always did, and its width is then held to 0 to 4096
// (a negative width, read as a signed 32-bit number, becomes an empty glyph).
struct WidthParser {
  BitmapFont& font;
  uint32_t value = 0;
  int32_t runningOffset = 0;
  int count = 0;

  void endNumber() {
    if (value != 0 && count < kGlyphCount) {
      const auto signedValue = static_cast<int32_t>(value);
      const int32_t width =
          signedValue < 0 ? 0 : (signedValue > kWidestGlyph ? kWidestGlyph : signedValue);
      font.width[count] = width;
      font.offset[count] = runningOffset;
      runningOffset += width;
      ++count;
    }
    value = 0;
  }
};

bool loadFontFile(const char* fileName, BitmapFont& font) {
  std::vector<uint8_t> data;
  bool ok = platform::readWholeFile(extractedPath(fileName), kTextEntryLimit, data) &&
            parseFontWidths(data.data(), data.size(), font);
  return ok;
}

void loadFont(const char* fileName, BitmapFont& font) {
  makeTempFolder();
  const std::string skinArchive = currentSkinArchivePath();
  extractEntry(skinArchive, fileName);
  if (!loadFontFile(fileName, font)) {
    // A missing or short width list comes from the fall-back skin, silently.
    const std::string fallback = fallbackArchivePath(kFontAndSoundFallbackSkin);
    extractEntry(fallback, fileName);
    if (loadFontFile(fileName, font)) {
      noteSkinFallBack(fileName, fallback);
    } else {
      noteMissingSkinEntry(skinArchive, fileName);
    }
  }
  platform::removeFile(extractedPath(fileName));
}

const BitmapFont& fontFor(bool highlight) {
  return highlight ? skinArt.font1 : skinArt.font2;
}

// The glyphs of the text that drawText would draw, in order.
template <typename Visit>
void forEachGlyph(const char* text, int32_t count, Visit visit) {
  if (!text) return;
  for (int32_t i = 0; i < count; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == 0) return;
    if (c < kFirstChar || c > kLastChar) continue;
    visit(c - kFirstChar);
  }
}

bool fitsInt32(int64_t value) {
  return value >= INT32_MIN && value <= INT32_MAX;
}

}  // namespace

bool parseFontWidths(const uint8_t* data, size_t size, BitmapFont& font) {
  WidthParser parser{font};
  size_t i = 0;
  for (; data && i < size && parser.count < kGlyphCount; ++i) {
    uint8_t c = data[i];
    if (c == 0xFF) break;
    if (c == ' ' || c == '\n' || c == '\r') continue;
    if (c == ',') {
      parser.endNumber();
      continue;
    }
    parser.value = parser.value * 10u + (static_cast<uint32_t>(c) - 48u);
  }
  // The end of the file (or the 0xFF byte) ends the last number, unless 95 were read already.
  if (parser.count < kGlyphCount) parser.endNumber();
  return parser.count >= kFewestWidths;
}

void loadFonts() {
  loadFont("Font1.fs", skinArt.font1);
  loadFont("Font2.fs", skinArt.font2);
}

int32_t drawText(int32_t x, int32_t y, const char* text, int32_t count, bool highlight) {
  const BitmapFont& font = fontFor(highlight);
  Surface& picture = skinPicture(highlight ? SkinPicture::Font1 : SkinPicture::Font2);
  uint32_t pen = 0;
  forEachGlyph(text, count, [&](int glyph) {
    int64_t left = font.offset[glyph];
    int64_t right = left + font.width[glyph];
    int64_t destination = int64_t{x} + static_cast<int32_t>(pen);
    // A glyph beyond the picture's edge is refused by the copy anyway; checking here keeps a
    // garbage width list from building rectangles that do not fit in 32 bits.
    if (left >= 0 && right > left && right <= picture.width() && fitsInt32(destination) &&
        fitsInt32(destination + (right - left))) {
      picture.Draw(display.backBuffer, static_cast<int32_t>(destination), y,
                   static_cast<int32_t>(left), 0, static_cast<int32_t>(right), picture.height());
    }
    pen += static_cast<uint32_t>(font.width[glyph]);
  });
  return static_cast<int32_t>(pen);
}

int32_t drawTextCentred(int32_t x, int32_t y, const char* text, int32_t count, bool highlight) {
  const BitmapFont& font = fontFor(highlight);
  uint32_t total = 0;
  forEachGlyph(text, count, [&](int glyph) { total += static_cast<uint32_t>(font.width[glyph]); });
  int32_t half = static_cast<int32_t>(total) / 2;
  return drawText(static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(half)), y,
                  text, count, highlight);
}
