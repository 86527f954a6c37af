#pragma once

// A headless 640 x 480 display with the made-up test skin on it, plus two font pictures and
// 8-pixel glyph widths, so that menu pages and tables draw real glyphs without a skin archive.
void installFuzzScreen();
