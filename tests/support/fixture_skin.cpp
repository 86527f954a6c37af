/*
 * Installs a synthetic skin straight into the game's global skin state, with no files.
 * installFixtureSkin fills skinLayout for play and draws the game-screen pictures;
 * installFixtureText then adds the menu, name-entry and high-score positions, two fonts and the
 * title pictures. Each picture comes from a lambda giving one colour per pixel, so every run draws
 * the same images, and pictureChecksum hashes a frame for comparison. removeFixtureSkin clears
 * what these install, and installHeadlessVideo routes video to an output that accepts everything.
 */
#include "support/fixture_skin.h"

#include <memory>
#include <vector>

#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "platform/video_output.h"
#include "skin/skin_layout.h"
#include "support/state_names.h"

namespace {

// One base colour per block kind, indexed by the row of the block picture.
constexpr uint32_t kColours[7] = {0xD03030, 0x30C040, 0x3050E0, 0xE0D030,
                                  0xC040C0, 0x30C0C0, 0xE08020};

// Adds amount to each channel and clamps it to 1..255, so no channel of the result is 0. For
// example, 0xD03030 shaded by +70 gives 0xFF7676.
uint32_t shade(uint32_t colour, int amount) {
  auto channel = [&](int shift) {
    int v = static_cast<int>((colour >> shift) & 0xFF) + amount;
    v = v < 1 ? 1 : (v > 255 ? 255 : v);
    return static_cast<uint32_t>(v) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

template <typename F>
std::unique_ptr<Surface> picture(int32_t width, int32_t height, bool key, F colourAt) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) pixels[static_cast<size_t>(y * width + x)] = colourAt(x, y);
  }
  auto surface = std::make_unique<Surface>();
  surface->Create(width, height, key);
  surface->assignPixels(width, height, std::move(pixels));
  return surface;
}

void setPicture(SkinPicture which, std::unique_ptr<Surface> surface) {
  // Assigning replaces, and so frees, any surface already held in that slot.
  skinSurfaces[static_cast<size_t>(which)] = std::move(surface);
}

// Accepts every mode and every present, and draws nothing.
class NullVideoOutput final : public platform::VideoOutput {
 public:
  bool setMode(bool) override { return true; }
  bool present(const uint32_t*, int) override { return true; }
  void shutdown() override {}
};

}  // namespace

void installFixtureSkin() {
  SkinLayout l;
  l.blockFrames = 4;
  l.blockAnimation = 0;
  l.cellSize = 20;
  l.gameLeft = 200;
  l.gameTop = 60;
  // The well is 12 cells wide and 18 tall, 240 by 360 pixels, spanning x 200..439 and y 60..419.
  l.gameRight = l.gameLeft + 12 * l.cellSize;
  l.gameBottom = l.gameTop + 18 * l.cellSize;
  l.newFigureX = 470;
  l.newFigureY = 70;
  l.backStuffWidth = 16;
  l.backStuffHeight = 16;
  l.backStuffFramesX = 2;
  l.backStuffFramesY = 2;
  l.numberWidth = 12;
  l.numberHeight = 16;
  l.levelX = 540;
  l.levelY = 300;
  l.scoreX = 540;
  l.scoreY = 340;
  l.linesX = 540;
  l.linesY = 380;
  l.pauseX = 220;
  l.pauseY = 200;
  l.particleWidth = 6;
  l.particleHeight = 6;
  l.particleFramesX = 1;
  l.particleFramesY = 3;
  // This assigns the whole layout and replaces every field, so installFixtureText must be called
  // after this function, not before.
  skinLayout = l;

  const int32_t cell = l.cellSize;
  setPicture(SkinPicture::PlayBackground, picture(640, 480, false, [l](int32_t x, int32_t y) {
               const bool inGame =
                   x >= l.gameLeft && x < l.gameRight && y >= l.gameTop && y < l.gameBottom;
               // Inside the well, a 20-pixel checkerboard of two dark greys; outside it, green
               // follows x, blue follows y and red stays at 0x20.
               if (inGame)
                 return 0x101018u +
                        static_cast<uint32_t>(((x - l.gameLeft) / 20 + (y - l.gameTop) / 20) % 2) *
                            0x080808u;
               return static_cast<uint32_t>(((x / 4) & 0xFF) << 8 | ((y / 2) & 0xFF) | 0x200000);
             }));
  setPicture(SkinPicture::MenuBackground, picture(640, 480, false, [](int32_t x, int32_t y) {
               // Red follows y and blue follows x.
               return static_cast<uint32_t>(((y / 2) & 0xFF) << 16 | ((x / 3) & 0xFF));
             }));
  // Laid out as blockFrames columns of frames by seven rows of block colours; a two-pixel square
  // in each corner of every cell is 0.
  setPicture(SkinPicture::Blocks,
             picture(cell * l.blockFrames, cell * 7, true, [cell](int32_t x, int32_t y) {
               const int32_t cx = x % cell, cy = y % cell;
               const bool corner = (cx < 2 || cx >= cell - 2) && (cy < 2 || cy >= cell - 2);
               if (corner) return 0u;
               // Frame 1, for example, lights the pixels where cx + cy is 5 to 9 and darkens the
               // rest by 10 per channel.
               const int frame = x / cell;
               const uint32_t base = kColours[y / cell];
               // Each frame lights a different diagonal band, so frames tell apart in a picture.
               return (cx + cy) / 5 == frame ? shade(base, 70) : shade(base, -10 * frame);
             }));
  // Three by two frames of 16 pixels, each a disc around its frame's centre (squared distance at
  // most 40), tinted by frame column and row.
  setPicture(SkinPicture::BackStuff, picture(16 * 3, 16 * 2, true, [](int32_t x, int32_t y) {
               const int32_t cx = x % 16 - 8, cy = y % 16 - 8;
               if (cx * cx + cy * cy > 40) return 0u;
               return 0x404060u + static_cast<uint32_t>((x / 16) * 0x202000 + (y / 16) * 0x20);
             }));
  // Ten digits, 12 pixels wide, each with a clear one-pixel border.
  setPicture(SkinPicture::Numbers, picture(12 * 10, 16, true, [](int32_t x, int32_t y) {
               const int digit = x / 12;
               const int32_t cx = x % 12;
               if (cx == 0 || cx == 11 || y == 0 || y == 15) return 0u;
               // Digit d shows d + 1 lit rows, a pattern a checksum and a reader both see.
               return y <= digit + 1 ? 0xFFFFFFu
                                     : 0x101080u + static_cast<uint32_t>(digit * 0x101000);
             }));
  setPicture(SkinPicture::Pause, picture(200, 60, true, [](int32_t x, int32_t y) {
               // A checkerboard of 10-pixel squares, light and clear.
               return ((x / 10 + y / 10) % 2) != 0 ? 0xF0F0F0u : 0u;
             }));
  // Two by three frames of 6 pixels; the first row and column of each frame are clear, and blue
  // rises with the frame column, green with the frame row.
  setPicture(SkinPicture::Particle, picture(6 * 2, 6 * 3, true, [](int32_t x, int32_t y) {
               const int32_t cx = x % 6, cy = y % 6;
               if (cx == 0 || cy == 0) return 0u;
               return 0xFF8000u + static_cast<uint32_t>((x / 6) * 0x7F) +
                      static_cast<uint32_t>((y / 6) * 0x2000);
             }));
  // OldPicture and NewPicture are only created at 640 by 480; no pixels are assigned to them.
  auto old = std::make_unique<Surface>();
  old->Create(640, 480, false);
  setPicture(SkinPicture::OldPicture, std::move(old));
  auto fresh = std::make_unique<Surface>();
  fresh->Create(640, 480, false);
  setPicture(SkinPicture::NewPicture, std::move(fresh));
}

void installFixtureText() {
  SkinLayout& l = skinLayout;
  l.menuTitleX = 120;
  l.menuTitleY = 20;
  l.menuX = 140;
  l.menuY = 120;
  l.menuStep = 6;
  l.enterNameX = 170;
  l.enterNameY = 180;
  l.enterNameTextX = 190;
  l.enterNameTextY = 210;
  l.highScoresX = 60;
  l.highScoresY = 120;
  l.highScoresNamesX = 120;
  l.highScoresScoresX = 380;
  l.highScoresLevelsX = 520;
  l.highScoresStep = 4;
  l.gameTypeX = 320;
  l.gameTypeY = 80;

  // Glyph g is g % 5 + 6 pixels wide; its columns show the bits of its character code, and the
  // highlight font is a row taller and warmer, so both a letter and its font tell apart.
  auto addFont = [](SkinPicture which, BitmapFont& font, int32_t height, uint32_t ink) {
    int32_t offset = 0;
    for (int g = 0; g < kGlyphCount; ++g) {
      // offset is the running sum of widths 6, 7, 8, 9, 10 and repeating, so glyphs 0 to 3 start
      // at 0, 6, 13 and 21.
      font.offset[static_cast<size_t>(g)] = offset;
      font.width[static_cast<size_t>(g)] = g % 5 + 6;
      offset += g % 5 + 6;
    }
    // Captured by value, so the drawing lambda keeps its own copy of the offsets just set.
    const BitmapFont glyphs = font;
    setPicture(which, picture(offset, height, true, [glyphs, ink](int32_t x, int32_t y) {
                 int g = 0;
                 while (g + 1 < kGlyphCount && glyphs.offset[static_cast<size_t>(g + 1)] <= x) ++g;
                 const int32_t column = x - glyphs.offset[static_cast<size_t>(g)];
                 const int code = g + 32;
                 // Only the first seven columns carry bits, low bit leftmost, and every row with y
                 // % 3 == 2 stays clear. For example, 'A' (code 65, glyph 33) lights columns 0 and
                 // 6.
                 const bool lit = column < 7 && (code >> column & 1) != 0 && y % 3 != 2;
                 return lit ? ink : 0u;
               }));
  };
  addFont(SkinPicture::Font1, skinArt.font1, 15, 0xFFC040);
  addFont(SkinPicture::Font2, skinArt.font2, 14, 0x60A0FF);
  setPicture(SkinPicture::MenuTitle, picture(400, 60, true, [](int32_t x, int32_t y) {
               return (x / 8 + y / 6) % 3 == 0 ? 0xE0E0E0u : 0u;
             }));
  setPicture(SkinPicture::HighScoreTitle, picture(640, 50, true, [](int32_t x, int32_t y) {
               return (x / 12 + y / 5) % 2 != 0 ? 0x80E080u : 0u;
             }));
  setPicture(SkinPicture::NameEntryBox, picture(300, 90, false, [](int32_t x, int32_t y) {
               // A three-pixel white frame around a dark blue fill.
               return x < 3 || y < 3 || x >= 297 || y >= 87 ? 0xFFFFFFu : 0x202060u;
             }));
}

// Drops every surface slot, not only the ones set in this file, and resets both fonts and the
// layout to their defaults.
void removeFixtureSkin() {
  for (auto& surface : skinSurfaces) surface.reset();
  skinArt.font1 = skinArt.font2 = BitmapFont{};
  skinLayout = SkinLayout{};
}

void installHeadlessVideo() {
  // Static, so the output outlives this call and stays installed; a second call installs the same
  // object again.
  static NullVideoOutput output;
  platform::setVideoOutput(&output);
  videoInit();
  videoSetMode(false);
}

// A 64-bit xor-then-multiply hash over each pixel's four bytes, low byte first, so any change in a
// pixel value or in pixel order changes the result; a zero-size picture returns the starting
// value.
uint64_t pictureChecksum(const uint32_t* pixels, int32_t width, int32_t height) {
  uint64_t hash = 14695981039346656037ull;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < count; ++i) {
    uint32_t p = pixels[i];
    for (int b = 0; b < 4; ++b, p >>= 8) {
      hash ^= p & 0xFF;
      hash *= 1099511628211ull;
    }
  }
  return hash;
}
