/*
 * Renders text with FreeType for the skin images. A shared library object caches one face per font
 * file. renderTextMask lays glyph coverage out along a baseline, and paintStyled turns a mask into
 * halo, shadow, outline and gradient fill. These two feed free text, a 95-character glyph strip
 * with its widths, and a ten-cell digit strip. A face is resized on every lookup, so its metrics
 * hold only until face is next called with another size.
 */
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// Owns the FreeType library and the faces opened from it, keyed by file name. The destructor frees
// the faces before the library.
struct Library {
  FT_Library library = nullptr;
  std::map<std::string, FT_Face> faces;
  Library() { FT_Init_FreeType(&library); }
  ~Library() {
    for (auto& [name, face] : faces) FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
};

// A function-local static, so the library is set up on first use and torn down at exit.
Library& fonts() {
  static Library instance;
  return instance;
}

// Opens each font file once, and a missing font ends the program with status 1. The pixel size is
// set on every call because one cached face serves all sizes.
FT_Face face(const char* file, int size) {
  Library& lib = fonts();
  auto found = lib.faces.find(file);
  FT_Face result = nullptr;
  if (found == lib.faces.end()) {
    std::string path = std::string(SKINGEN_FONT_DIR) + "/" + file;
    if (FT_New_Face(lib.library, path.c_str(), 0, &result) != 0) {
      std::fprintf(stderr, "skingen: cannot open font %s\n", path.c_str());
      std::exit(1);
    }
    lib.faces[file] = result;
  } else {
    result = found->second;
  }
  FT_Set_Pixel_Sizes(result, 0, static_cast<FT_UInt>(size));
  return result;
}

struct Glyph {
  Mask mask;
  int left = 0;  // bitmap offset from the pen
  int top = 0;   // bitmap top above the baseline
  float advance = 0.f;
};

Glyph loadGlyph(FT_Face f, char c) {
  Glyph g;
  // The character goes through unsigned char, so bytes above 127 don't turn into huge codes. If
  // loading fails, the glyph stays empty with zero advance.
  if (FT_Load_Char(f, static_cast<FT_ULong>(static_cast<unsigned char>(c)),
                   FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
    return g;
  FT_GlyphSlot slot = f->glyph;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  // The advance is in 26.6 fixed point, so dividing by 64 gives pixels.
  g.advance = static_cast<float>(slot->advance.x) / 64.f;
  const FT_Bitmap& bm = slot->bitmap;
  g.mask = Mask(static_cast<int>(bm.width), static_cast<int>(bm.rows));
  for (unsigned y = 0; y < bm.rows; ++y)
    for (unsigned x = 0; x < bm.width; ++x)
      g.mask.ref(static_cast<int>(x), static_cast<int>(y)) =
          static_cast<float>(bm.buffer[y * static_cast<unsigned>(bm.pitch) + x]) / 255.f;
  return g;
}

int ascender(FT_Face f) {
  // 26.6 values are rounded up to whole pixels. For example, 1000 (15.625 px) becomes (1000+63)>>6
  // = 16.
  return static_cast<int>((f->size->metrics.ascender + 63) >> 6);
}
int descender(FT_Face f) {
  // FreeType's descender is negative below the baseline, so it is negated to give a depth.
  return static_cast<int>((-f->size->metrics.descender + 63) >> 6);
}

int capTopOf(FT_Face f, int baseline) {
  // The top of 'H' marks the capital height, where the fill gradient starts.
  Glyph h = loadGlyph(f, 'H');
  return baseline - h.top;
}

void stamp(Mask& target, const Mask& glyph, int x, int y) {
  for (int gy = 0; gy < glyph.h; ++gy)
    for (int gx = 0; gx < glyph.w; ++gx) {
      int tx = x + gx;
      int ty = y + gy;
      if (tx < 0 || ty < 0 || tx >= target.w || ty >= target.h) continue;
      // Overlapping glyphs add their coverage, capped at 1.
      target.ref(tx, ty) = std::min(1.f, target.ref(tx, ty) + glyph.at(gx, gy));
    }
}

// Paints a styled mask (already padded) into a canvas at (x, y).
void paintStyled(Canvas& canvas, const TextStyle& style, const Mask& ink, int x, int y, int capTop,
                 int baseline, bool withHalo) {
  // The halo and shadow are painted first, then the outline, then the fill, so each layer sits
  // over the one before.
  if (withHalo && style.glowAlpha > 0.f) {
    Mask halo = blur(dilate(ink, 1.f), style.glowRadius);
    paintMask(canvas, halo, x, y, style.glow, style.glowAlpha);
  }
  if (withHalo && style.shadowAlpha > 0.f) {
    Mask shadow = blur(dilate(ink, style.outlineWidth), 2);
    paintMask(canvas, shadow, x + style.shadowX, y + style.shadowY, Rgb{0, 0, 0},
              style.shadowAlpha);
  }
  if (style.outlineWidth > 0.f)
    paintMask(canvas, dilate(ink, style.outlineWidth), x, y, style.outline);
  // At least 1, so a face whose cap top reaches the baseline doesn't divide by zero.
  float span = static_cast<float>(std::max(1, baseline - capTop));
  for (int my = 0; my < ink.h; ++my)
    for (int mx = 0; mx < ink.w; ++mx) {
      float m = ink.at(mx, my);
      if (m <= 0.f) continue;
      // Rows above the cap top take the top colour and rows below the baseline take the bottom
      // one. With capTop 10 and baseline 30, row 20 gets t = 0.5.
      float t = std::clamp(static_cast<float>(my - capTop) / span, 0.f, 1.f);
      Rgb colour = mix(style.top, style.bottom, t);
      if (style.bevel > 0.f) {
        // Edges that face up catch the light, edges that face down fall into shade.
        float above = ink.at(mx, my - 1);
        float below = ink.at(mx, my + 1);
        // m − above is positive only where a pixel has more ink than the one over it, so only
        // upper edges brighten and lower edges darken.
        colour = mix(colour, Rgb{1, 1, 1}, style.bevel * std::max(0.f, m - above));
        colour = scale(colour, 1.f - 0.35f * style.bevel * std::max(0.f, m - below));
      }
      canvas.blend(x + mx, y + my, colour, m);
    }
}

int marginOf(const TextStyle& style) {
  // Room for the outline, glow and larger shadow offset, plus 1. With outline 1.5, glow 6 and
  // shadow (1,2) this gives 2+6+2+1 = 11.
  return static_cast<int>(std::ceil(style.outlineWidth)) + style.glowRadius +
         std::max(std::abs(style.shadowX), std::abs(style.shadowY)) + 1;
}

}  // namespace

// Places each glyph at its rounded pen position. Glyphs that reach left of the origin push minX
// negative, and the mask is widened and shifted by −minX to hold them. maxX starts at 1, so the
// mask is never narrower than 1.
TextMask renderTextMask(const char* font, int size, const std::string& text, float tracking) {
  FT_Face f = face(font, size);
  std::vector<Glyph> glyphs;
  float pen = 0.f;
  int minX = 0;
  int maxX = 1;
  std::vector<float> pens;
  for (char c : text) {
    glyphs.push_back(loadGlyph(f, c));
    const Glyph& g = glyphs.back();
    pens.push_back(pen);
    int px = static_cast<int>(std::lround(pen));
    minX = std::min(minX, px + g.left);
    maxX = std::max(maxX, px + g.left + g.mask.w);
    pen += g.advance + tracking;
  }
  // The width covers the last glyph's advance but not the tracking after it.
  maxX = std::max(maxX, static_cast<int>(std::ceil(pen - tracking)));
  TextMask result;
  result.baseline = ascender(f);
  result.capTop = capTopOf(f, result.baseline);
  // The mask is ascender plus descender tall, with the baseline at the ascender's depth.
  result.mask = Mask(maxX - minX, ascender(f) + descender(f));
  for (size_t i = 0; i < glyphs.size(); ++i)
    stamp(result.mask, glyphs[i].mask,
          static_cast<int>(std::lround(pens[i])) + glyphs[i].left - minX,
          result.baseline - glyphs[i].top);
  return result;
}

Canvas renderStyledText(const TextStyle& style, const std::string& text) {
  TextMask tm = renderTextMask(style.font, style.size, text, style.tracking);
  int margin = marginOf(style);
  Mask ink = padMask(tm.mask, margin);
  Canvas canvas(ink.w, ink.h);
  // capTop and baseline move down by the same margin given to padMask, so the gradient still lines
  // up with the padded ink.
  paintStyled(canvas, style, ink, 0, 0, tm.capTop + margin, tm.baseline + margin, true);
  return canvas;
}

void drawStyledCentred(Canvas& canvas, const TextStyle& style, const std::string& text, int cx,
                       int y) {
  Canvas piece = renderStyledText(style, text);
  int margin = marginOf(style);
  // The top is pulled up by the margin so the unpadded text starts at y.
  compose(canvas, piece, cx - piece.w / 2, y - margin);
}

void drawStyledLeft(Canvas& canvas, const TextStyle& style, const std::string& text, int x, int y) {
  Canvas piece = renderStyledText(style, text);
  int margin = marginOf(style);
  compose(canvas, piece, x - margin, y - margin);
}

// Matches the natural height in renderGlyphStrip, so passing this value centres with no extra
// offset.
int glyphStripHeight(const TextStyle& style) {
  FT_Face f = face(style.font, style.size);
  int pad = static_cast<int>(std::ceil(style.outlineWidth));
  return ascender(f) + descender(f) + 2 * pad;
}

GlyphStrip renderGlyphStrip(const TextStyle& style, int height) {
  FT_Face f = face(style.font, style.size);
  int pad = static_cast<int>(std::ceil(style.outlineWidth));
  int natural = ascender(f) + descender(f) + 2 * pad;
  // Spare height is split above and below. With natural 24 and height 30, the baseline moves down
  // 3.
  int baseline = pad + ascender(f) + (height - natural) / 2;
  int capTop = capTopOf(f, baseline);
  std::vector<Canvas> cells;
  GlyphStrip strip;
  // Codes 32 to 126, in the order the widths are pushed.
  for (int c = 32; c <= 126; ++c) {
    Glyph g = loadGlyph(f, static_cast<char>(c));
    // At least 1, so even a glyph with zero advance gets a cell.
    int advance = std::max(1, static_cast<int>(std::lround(g.advance + style.tracking)));
    // The cell reaches as far as the ink and most of its outline; the side bearings absorb the
    // rest, so the spacing stays close to the font's own and neighbours' outlines just touch.
    int reach = std::max(0, pad - 1);
    // A glyph without ink, such as space, spans just 0 to its advance.
    int inkLeft = g.mask.w > 0 ? g.left - reach : 0;
    int inkRight = g.mask.w > 0 ? g.left + g.mask.w + reach : advance;
    // The cell covers both the pen box and the ink with its reach. With outline 2.5, pad is 3 and
    // reach is 2.
    int left = std::min(0, inkLeft);
    int right = std::max(advance, inkRight);
    Mask ink(right - left, height);
    stamp(ink, g.mask, g.left - left, baseline - g.top);
    Canvas cell(ink.w, height);
    // Strips are drawn without halo or shadow, so they carry only the outline and fill.
    paintStyled(cell, style, ink, 0, 0, capTop, baseline, false);
    strip.widths.push_back(ink.w);
    cells.push_back(std::move(cell));
  }
  int total = 0;
  for (int w : strip.widths) total += w;
  Canvas all(total, height);
  int x = 0;
  for (const Canvas& cell : cells) {
    compose(all, cell, x, 0);
    x += cell.w;
  }
  strip.image = toKeyed(all, 0.45f);
  return strip;
}

Image8 renderDigitStrip(const TextStyle& style, int cellWidth, int cellHeight) {
  Canvas all(cellWidth * 10, cellHeight);
  for (int d = 0; d < 10; ++d) {
    TextMask tm =
        renderTextMask(style.font, style.size, std::string(1, static_cast<char>('0' + d)));
    // The ink is padded by the rounded-up outline plus 1, so the dilated outline has room.
    int pad = static_cast<int>(std::ceil(style.outlineWidth)) + 1;
    Mask ink = padMask(tm.mask, pad);
    // Centre the digit's ink in its cell; the strip is drawn as a whole cell, so no ink may spill.
    Canvas cell(cellWidth, cellHeight);
    int ox = (cellWidth - ink.w) / 2;
    // Centres the cap height, not the whole mask. With cellHeight 32, capTop 6, baseline 24 and
    // pad 3, oy = 7−6−3 = −2, which puts the cap top (mask row 9) at cell row 7.
    int oy = (cellHeight - (tm.baseline - tm.capTop)) / 2 - tm.capTop - pad;
    paintStyled(cell, style, ink, ox, oy, tm.capTop + pad, tm.baseline + pad, false);
    compose(all, cell, d * cellWidth, 0);
  }
  return toKeyed(all, 0.45f);
}

// Joins the widths with commas and ends the line with CR LF.
std::string widthsText(const std::vector<int>& widths) {
  std::string out;
  for (size_t i = 0; i < widths.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(widths[i]);
  }
  out += "\r\n";
  return out;
}
