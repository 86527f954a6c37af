/*
 * Compares what the skin's own entries hold against what its Skin.ini asks for. It relies on the
 * layout and pictures the game's load left behind in skinArt, skinPicture and CheckState::layout.
 * It only looks at entries that own() accepts, meaning entries checkEntries has not already
 * explained. Picture sizes are checked first, then both fonts' width lists against their pictures,
 * then the sounds the mixer would convert.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "audio/sound.h"
#include "audio/wav.h"
#include "check_parts.h"
#include "gfx/skin_art.h"
#include "sound_words.h"

namespace {

// The skin's own entry is the one in use: stored under its name and not replaced.
bool own(const CheckState& s, const std::string& entry) {
  // An entry only counts as the skin's own if it is stored under its exact name and has no line
  // yet. So this must run after checkEntries, and a line added here also hides the entry from
  // later checks.
  return s.exact(entry) != nullptr && s.explained.count(entry) == 0;
}

std::string size(int64_t width, int64_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// The rows of "Blocks.bmp": one per cell colour, seven at the hardest difficulty.
constexpr int64_t kCellColours = 7;

// The picture checked is the one loaded, and an exact match gives no line. Being short in either
// direction counts as too small; otherwise it is oversized.
void expectSize(CheckState& s, SkinPicture picture, int64_t width, int64_t height,
                const std::string& keys) {
  const char* name = skinPictureEntry(picture);
  if (!own(s, name)) return;
  const Surface& surface = skinPicture(picture);
  if (surface.width() == width && surface.height() == height) return;
  const bool tooSmall = surface.width() < width || surface.height() < height;
  s.add(name, "is " + size(surface.width(), surface.height()) + ", but " + keys + " make it " +
                  size(width, height) +
                  (tooSmall ? ": what lies beyond its edge is never drawn"
                            : ": part of it is never used") +
                  "; make it " + size(width, height) + " or change the keys");
}

void checkPictureSizes(CheckState& s) {
  const SkinLayout& l = s.layout;
  expectSize(s, SkinPicture::MenuBackground, 640, 480, "the 640 x 480 screen and its position");
  expectSize(s, SkinPicture::PlayBackground, 640, 480, "the 640 x 480 screen and its position");
  // The picture is Frames cells across and seven cells down. For example, Frames=4 and Size=32
  // expect 128 x 224. Widening to int64_t keeps large key values from overflowing.
  expectSize(s, SkinPicture::Blocks, int64_t{l.blockFrames} * l.cellSize, kCellColours * l.cellSize,
             "[Block] Frames=" + std::to_string(l.blockFrames) +
                 " and Size=" + std::to_string(l.cellSize) + " (seven colours)");
  // FramesX counts one less than the frames across. For example, FramesX=3 with Width=40 expects
  // 160 pixels across.
  expectSize(s, SkinPicture::BackStuff, (int64_t{l.backStuffFramesX} + 1) * l.backStuffWidth,
             int64_t{l.backStuffFramesY} * l.backStuffHeight,
             "[BackStuff] Width=" + std::to_string(l.backStuffWidth) +
                 ", Height=" + std::to_string(l.backStuffHeight) +
                 ", FramesX=" + std::to_string(l.backStuffFramesX) + " (" +
                 std::to_string(l.backStuffFramesX + 1) +
                 " across) and FramesY=" + std::to_string(l.backStuffFramesY));
  expectSize(s, SkinPicture::Particle, (int64_t{l.particleFramesX} + 1) * l.particleWidth,
             int64_t{l.particleFramesY} * l.particleHeight,
             "[Particle] Width=" + std::to_string(l.particleWidth) +
                 ", Height=" + std::to_string(l.particleHeight) + ", FramesX=" +
                 std::to_string(l.particleFramesX) + " (" + std::to_string(l.particleFramesX + 1) +
                 " across) and FramesY=" + std::to_string(l.particleFramesY));
  // Ten digits side by side: Width=16 and Height=24 expect 160 x 24.
  expectSize(s, SkinPicture::Numbers, int64_t{10} * l.numberWidth, l.numberHeight,
             "[Number] Width=" + std::to_string(l.numberWidth) +
                 " and Height=" + std::to_string(l.numberHeight) + " (ten digits)");
}

std::string glyphName(int glyph) {
  // Glyph 0 is character 32 (space), so glyph 1 becomes "!" in quotes.
  const char c = static_cast<char>(32 + glyph);
  if (c == ' ') return "space";
  const char quoted[] = {'"', c, '"', '\0'};
  return quoted;
}

void checkFont(CheckState& s, const BitmapFont& font, SkinPicture picture, const std::string& fs) {
  const std::string bmp = skinPictureEntry(picture);
  // Both the width list and its picture are checked if either of them is the skin's own.
  if (!own(s, fs) && !own(s, bmp)) return;
  const int32_t pictureWidth = skinPicture(picture).width();
  int64_t sum = 0;
  int firstCut = -1;
  for (int g = 0; g < kGlyphCount; ++g) {
    // sum holds the rightmost edge any glyph with a width reaches, not the total of the widths.
    // firstCut is the first glyph whose edge passes the picture. For example, offset 490 plus
    // width 15 reaches 505, past a 500-wide picture.
    const int64_t right = int64_t{font.offset[g]} + font.width[g];
    if (font.width[g] == 0) continue;
    sum = std::max(sum, right);
    if (right > pictureWidth && firstCut < 0) firstCut = g;
  }
  // The widths must reach the picture's right edge exactly. Falling short means a width is absent
  // or too small somewhere before that point.
  if (sum == pictureWidth) return;
  // The line goes to the width list if it is the skin's own, otherwise to the picture.
  const std::string entry = own(s, fs) ? fs : bmp;
  const std::string adds = "the widths in " + fs + " add up to " + std::to_string(sum) + ", but " +
                           bmp + " is " + std::to_string(pictureWidth) + " wide";
  if (firstCut >= 0) {
    s.add(entry, adds + ": the glyphs from " + glyphName(firstCut) +
                     " on fall past its edge and are never drawn; fix the widths or the picture");
  } else {
    s.add(entry, adds +
                     ": a width is missing or too small, so the glyphs after it are cut "
                     "from the wrong place; fix the widths or the picture");
  }
}

// Sounds that cannot be read or parsed, or that have no format chunk, are skipped here.
// soundConversion's text, when it is not empty, becomes the line for the entry.
void checkSounds(CheckState& s) {
  for (int effect = 0; effect < 4; ++effect) {
    const std::string name = Sound::effectFile(effect);
    if (!own(s, name)) continue;
    std::vector<uint8_t> bytes;
    WaveChunks chunks;
    if (!s.read(name, bytes) || !parseWave(bytes.data(), bytes.size(), chunks) ||
        chunks.format == nullptr) {
      continue;
    }
    const std::string change =
        soundConversion(readWaveFormat(chunks.format, chunks.formatSize), chunks.dataSize);
    if (!change.empty()) s.add(name, change);
  }
}

}  // namespace

// The fonts run after the picture sizes, and a font picture flagged earlier would then no longer
// count as the skin's own.
void checkContents(CheckState& s) {
  checkPictureSizes(s);
  checkFont(s, skinArt.font1, SkinPicture::Font1, "Font1.fs");
  checkFont(s, skinArt.font2, SkinPicture::Font2, "Font2.fs");
  checkSounds(s);
}
