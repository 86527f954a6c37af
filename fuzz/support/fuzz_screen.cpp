/*
 * Gives fuzz harnesses a drawable screen. It installs the headless video and the test skin, then
 * gives both bitmap fonts fixed 8-pixel glyphs laid side by side, and gives each font a generated
 * picture, so drawn text copies real pixels.
 */
#include "support/fuzz_screen.h"

#include <memory>
#include <vector>

#include "gfx/skin_art.h"
#include "support/fixture_skin.h"

namespace {

constexpr int32_t kGlyphWidth = 8;

std::unique_ptr<Surface> fontPicture(uint32_t colour) {
  const int32_t width = kGlyphWidth * kGlyphCount;
  const int32_t height = 16;
  std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
  // Two pixels in every three take the colour and every third is 0, so each glyph holds both
  // coloured and zero pixels.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i % 3) != 0 ? colour : 0u;
  auto surface = std::make_unique<Surface>();
  surface->Create(width, height, true);
  surface->assignPixels(width, height, std::move(pixels));
  return surface;
}

}  // namespace

void installFuzzScreen() {
  installHeadlessVideo();
  installFixtureSkin();
  for (BitmapFont* font : {&skinArt.font1, &skinArt.font2}) {
    for (int i = 0; i < kGlyphCount; ++i) {
      font->width[static_cast<size_t>(i)] = kGlyphWidth;
      // Glyph i starts at x = 8i, e.g. glyph 3 at 24, matching the picture width of 8 pixels per
      // glyph.
      font->offset[static_cast<size_t>(i)] = i * kGlyphWidth;
    }
  }
  skinArt.skinSurfaces[static_cast<size_t>(SkinPicture::Font1)] = fontPicture(0xFFFF00u);
  skinArt.skinSurfaces[static_cast<size_t>(SkinPicture::Font2)] = fontPicture(0xC0C0C0u);
}
