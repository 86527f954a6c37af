/*
 * Tests Surface drawing: Draw's refusal of copies that don't fit, the colour key that leaves black
 * transparent, DrawClipped cutting to the source's clip rectangle, and DrawStretched's
 * nearest-pixel scaling. It also tests Create's refusal of bad sizes, its trace message, and the
 * difference between its size form and its named form. Sources come from makeSource, whose pixels
 * are all distinct and never black. Destinations are filled with kBackground, so counting the
 * pixels that differ from it gives exactly how many were drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report.h"
#include "gfx/surface.h"
#include "gfx/video.h"
#include "support/temp_directory.h"

namespace {

// Nonzero and unlike any source value (0x101 to 0x404), so an untouched pixel is told apart from
// both a drawn pixel and black.
constexpr uint32_t kBackground = 0x00102030;

// A 4 x 4 source whose pixel (x, y) is 0x100 * (y + 1) + x + 1; never black.
void makeSource(Surface& s, bool key) {
  // For example, pixel (2, 1) is 0x200 + 3 = 0x203.
  s.Create(4, 4, key);
  std::vector<uint32_t> pixels(16);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels[static_cast<size_t>(y * 4 + x)] = 0x100u * (y + 1) + x + 1;
  s.assignPixels(4, 4, pixels);
}

void makeDestination(Surface& d, int32_t w, int32_t h) {
  d.Create(w, h, false);
  d.assignPixels(w, h, std::vector<uint32_t>(static_cast<size_t>(w * h), kBackground));
}

uint32_t at(const Surface& s, int x, int y) {
  // Pixels are row-major: index y * width + x.
  return s.pixels()[y * s.width() + x];
}

int changedPixels(const Surface& d) {
  int n = 0;
  for (int i = 0; i < d.width() * d.height(); ++i) n += d.pixels()[i] != kBackground;
  return n;
}

struct DrawCase {
  const char* what;
  // x and y are the destination corner; left, top, right and bottom give the source rectangle,
  // with right and bottom exclusive.
  int32_t x, y, left, top, right, bottom;
  int drawn;  // pixels changed
};

TEST(SurfaceDraw, DrawsOnlyWhatFitsBothPictures) {
  // "part of the source" copies 2 x 3 = 6 pixels, and a copy sticking out by one pixel is refused
  // whole rather than cut. The absurd case's sums overflow int32 and must not wrap back into
  // range.
  const DrawCase cases[] = {
      {"whole source inside", 2, 3, 0, 0, 4, 4, 16},
      {"flush with the destination's far corner", 6, 6, 0, 0, 4, 4, 16},
      {"part of the source", 0, 0, 1, 1, 3, 4, 6},
      {"one pixel past the right edge", 7, 0, 0, 0, 4, 4, 0},
      {"one pixel past the bottom edge", 0, 7, 0, 0, 4, 4, 0},
      {"left of the destination", -1, 0, 0, 0, 4, 4, 0},
      {"above the destination", 0, -1, 0, 0, 4, 4, 0},
      {"source rectangle wider than the source", 0, 0, 0, 0, 5, 4, 0},
      {"source rectangle starts before the source", 0, 0, -1, 0, 3, 4, 0},
      {"source rectangle taller than the source", 0, 0, 0, 0, 4, 5, 0},
      {"zero width", 0, 0, 2, 0, 2, 4, 0},
      {"zero height", 0, 0, 0, 3, 4, 3, 0},
      {"inverted", 0, 0, 3, 0, 1, 4, 0},
      {"absurd values do not wrap into range", 2147483647, 0, -2147483647 - 1, 0, 2, 2, 0},
  };
  for (const auto& c : cases) {
    Surface source, destination;
    makeSource(source, false);
    makeDestination(destination, 10, 10);
    // Draw reports success even when the copy is refused and nothing is drawn.
    EXPECT_TRUE(source.Draw(destination, c.x, c.y, c.left, c.top, c.right, c.bottom)) << c.what;
    EXPECT_EQ(changedPixels(destination), c.drawn) << c.what;
    if (c.drawn > 0) {
      // Checks position: the first drawn pixel must be the source rectangle's top-left pixel.
      EXPECT_EQ(at(destination, c.x, c.y), at(source, c.left, c.top)) << c.what;
    }
  }
}

TEST(SurfaceDraw, ColourKeyLeavesBlackTransparent) {
  for (bool key : {false, true}) {
    Surface source, destination;
    source.Create(2, 1, key);
    source.assignPixels(2, 1, {0x00000000, 0x00FFFFFF});
    makeDestination(destination, 2, 1);
    source.Draw(destination, 0, 0, 0, 0, 2, 1);
    // With the key, the black pixel leaves the background showing; without it, black is copied.
    EXPECT_EQ(at(destination, 0, 0), key ? kBackground : 0u) << "key " << key;
    EXPECT_EQ(at(destination, 1, 0), 0x00FFFFFFu);
  }
}

TEST(SurfaceDraw, EmptySurfacesDrawNothing) {
  Surface empty, destination;
  makeDestination(destination, 4, 4);
  empty.Draw(destination, 0, 0, 0, 0, 1, 1);
  EXPECT_EQ(changedPixels(destination), 0);
  Surface source;
  makeSource(source, false);
  // An empty destination gets no pixels and stays empty.
  source.Draw(empty, 0, 0, 0, 0, 1, 1);  // no picture to draw into: nothing happens
  EXPECT_TRUE(empty.empty());
}

struct ClipCase {
  const char* what;
  int32_t x, y;
  // An empty {} means no pixel is drawn, which the area check turns into a count of 0.
  Rect expected;  // destination area drawn; empty when nothing
};

// A 4 x 4 source drawn with the clip rectangle {3, 3, 7, 7} on a 10 x 10 destination.
TEST(SurfaceDrawClipped, CutsTheCopyToTheClipRectangle) {
  // For example, x = 1 covers 1 to 5, and the clip's left edge 3 cuts that to columns 3 to 5.
  const ClipCase cases[] = {
      {"inside", 3, 3, {3, 3, 7, 7}},
      {"cut on the left", 1, 3, {3, 3, 5, 7}},
      {"cut on the right", 5, 3, {5, 3, 7, 7}},
      {"cut at the top", 3, 0, {3, 3, 7, 4}},
      {"cut at the bottom", 3, 6, {3, 6, 7, 7}},
      {"wholly left", -2, 3, {}},
      {"wholly right", 7, 3, {}},
      {"wholly above", 3, -1, {}},
      {"wholly below", 3, 7, {}},
      {"wholly above and left", -3, -3, {}},
  };
  for (const auto& c : cases) {
    Surface source, destination;
    makeSource(source, false);
    source.SetClip(3, 3, 7, 7);
    makeDestination(destination, 10, 10);
    source.DrawClipped(destination, c.x, c.y, 0, 0, 4, 4);
    const Rect& e = c.expected;
    EXPECT_EQ(changedPixels(destination), (e.right - e.left) * (e.bottom - e.top)) << c.what;
    for (int y = e.top; y < e.bottom; ++y)
      for (int x = e.left; x < e.right; ++x)
        EXPECT_EQ(at(destination, x, y), at(source, x - c.x, y - c.y)) << c.what;
  }
}

TEST(SurfaceDrawClipped, ClipLargerThanTheDestinationStillRefusesWhatSticksOut) {
  // The clip is kept with the source; it does not stand in for the destination's edges.
  Surface source, destination;
  makeSource(source, false);
  makeDestination(destination, 10, 10);
  // 8 + 4 = 12 passes the 10-pixel edge, so nothing is drawn although the clip allows it.
  source.DrawClipped(destination, 8, 0, 0, 0, 4, 4);  // default clip {0, 0, 640, 480}
  EXPECT_EQ(changedPixels(destination), 0);
}

TEST(SurfaceDrawStretched, ScalesNearestAndKeepsTheKey) {
  Surface source, destination;
  source.Create(2, 2, true);
  source.assignPixels(2, 2, {0x11, 0x22, 0x33, 0});
  makeDestination(destination, 4, 4);
  // Each source pixel covers a 2 x 2 block: (2, 1) maps to source (1, 0), which is 0x22, and (1,
  // 3) maps to (0, 1), which is 0x33.
  EXPECT_TRUE(source.DrawStretched(destination, Rect{0, 0, 4, 4}, Rect{0, 0, 2, 2}));
  EXPECT_EQ(at(destination, 0, 0), 0x11u);
  EXPECT_EQ(at(destination, 1, 1), 0x11u);
  EXPECT_EQ(at(destination, 2, 1), 0x22u);
  EXPECT_EQ(at(destination, 1, 3), 0x33u);
  EXPECT_EQ(at(destination, 3, 3), kBackground);  // black source pixel, keyed
}

TEST(SurfaceDrawStretched, EmptyOrOutsideRectanglesDrawNothing) {
  // The four rectangles are zero width, zero height, starting at -1 and reaching past the 4-pixel
  // edge.
  const Rect dests[] = {{0, 0, 0, 4}, {0, 2, 4, 2}, {-1, 0, 3, 3}, {0, 0, 5, 4}};
  for (const Rect& d : dests) {
    Surface source, destination;
    makeSource(source, false);
    makeDestination(destination, 4, 4);
    source.DrawStretched(destination, d, Rect{0, 0, 4, 4});
    EXPECT_EQ(changedPixels(destination), 0);
  }
  Surface source, destination;
  makeSource(source, false);
  makeDestination(destination, 4, 4);
  // A zero-width source rectangle draws nothing either.
  source.DrawStretched(destination, Rect{0, 0, 4, 4}, Rect{1, 1, 1, 3});
  EXPECT_EQ(changedPixels(destination), 0);
}

std::string traced;
// Trace sink that appends every traced line, so a test can compare the whole trace text.
void collect(const char* line) {
  traced += line;
}

TEST(SurfaceCreate, RefusedSizeIsTracedAndLeavesTheSurfaceEmpty) {
  traced.clear();
  setTraceSink(collect);
  Surface s;
  // Each refused size adds one "Error CreateSurface" line.
  EXPECT_FALSE(s.Create(0, 10, false));
  EXPECT_FALSE(s.Create(100000, 100000, false));
  // The sink is detached before the checks so nothing else is collected.
  setTraceSink(nullptr);
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(traced, "Error CreateSurface\nError CreateSurface\n");
}

TEST(SurfaceCreate, SizeFormIsBlackAndClearsTheSourceName) {
  TempDirectory folder;  // no skins here
  Surface s;
  // The named form keeps its name even though it loads no picture.
  s.Create("Blocks.bmp", true);  // no skin in this test: stays empty, keeps its name
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(s.sourceName(), "Blocks.bmp");
  // The size form clears the name, keeps the colour key flag, and starts every pixel at 0.
  ASSERT_TRUE(s.Create(3, 2, true));
  EXPECT_EQ(s.sourceName(), "");
  EXPECT_TRUE(s.colourKey());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.pixels()[i], 0u);
  s.Destroy();
  EXPECT_TRUE(s.empty());
}

}  // namespace
