#pragma once
#include <string>
#include <vector>

#include "canvas.h"

struct TextStyle {
  const char* font = "DejaVuSans-Bold.ttf";
  int size = 16;
  Rgb top{1, 1, 1};  // fill gradient from the top of the capitals to the baseline
  Rgb bottom{0.8f, 0.8f, 0.8f};
  Rgb outline{0.03f, 0.03f, 0.05f};
  float outlineWidth = 1.5f;
  Rgb glow{};  // soft halo, only for pictures blended over a known background
  float glowAlpha = 0.f;
  int glowRadius = 0;
  float shadowAlpha = 0.f;
  int shadowX = 1;
  int shadowY = 2;
  float tracking = 0.f;  // extra pixels between letters
  float bevel = 0.f;     // light along the upper edges of the strokes
};

// Coverage of one line of text with its baseline.
struct TextMask {
  Mask mask;
  int baseline = 0;
  int capTop = 0;  // y of the top of the capitals, where the fill gradient starts
};
TextMask renderTextMask(const char* font, int size, const std::string& text, float tracking = 0.f);

// Styled text with room around it for the outline, shadow and glow.
Canvas renderStyledText(const TextStyle& style, const std::string& text);
// Paints styled text centred on cx with its top at y.
void drawStyledCentred(Canvas& canvas, const TextStyle& style, const std::string& text, int cx,
                       int y);

// Paints styled text with its letters starting at x and its top at y.
void drawStyledLeft(Canvas& canvas, const TextStyle& style, const std::string& text, int x, int y);

// The 95 printable characters from space to "~" packed left to right, and their widths.
struct GlyphStrip {
  Image8 image;
  std::vector<int> widths;
};
GlyphStrip renderGlyphStrip(const TextStyle& style, int height);
// The digits 0 to 9, each centred in a cell of the given size.
Image8 renderDigitStrip(const TextStyle& style, int cellWidth, int cellHeight);
// Height of the glyph strip the style needs.
int glyphStripHeight(const TextStyle& style);
std::string widthsText(const std::vector<int>& widths);
