// ".fs" font width lists: parsed as the skin load parses them, then every glyph drawn with the
// widths and offsets they produced, at the left edge, in the middle and near the 32-bit limits.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gfx/font.h"
#include "gfx/skin_art.h"
#include "support/fuzz_sandbox.h"
#include "support/fuzz_screen.h"

namespace {

std::string everyGlyph() {
  std::string text;
  for (int c = 32; c <= 126; ++c) text += static_cast<char>(c);
  return text + text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSandbox sandbox;
  static const bool screen = (installFuzzScreen(), true);
  (void)screen;
  BitmapFont font;
  if (!parseFontWidths(data, size, font)) return 0;
  skinArt.font1 = font;
  skinArt.font2 = font;
  static const std::string text = everyGlyph();
  const auto count = static_cast<int32_t>(text.size());
  for (int32_t x : {0, 320, -2147483647 - 1, 2147483647}) {
    for (bool highlight : {false, true}) {
      drawText(x, 100, text.c_str(), count, highlight);
      drawTextCentred(x, 200, text.c_str(), count, highlight);
    }
  }
  return 0;
}
