/*
 * Builds a theme's pictures and composes mock game screens from them, then saves them as PNG. blit
 * does all the copying, with black as the transparent key. text, number and cell cut glyphs,
 * digits and cells out of their sheets. The screen builders layer background, decorations, cells
 * and labels in that order, so later layers cover earlier ones. writePreviews derives the pause
 * and name screens and saves six files.
 */
#include "preview.h"

#include <cstdio>
#include <string>

#include "layout.h"
#include "noise.h"
#include "skin_builder.h"
#include "writers.h"

using namespace layout;

namespace {

// Copies the way the game does: whole rectangles, black skipped when keyed.
void blit(Image8& dst, const Image8& src, int sx, int sy, int w, int h, int dx, int dy,
          bool keyed) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int tx = dx + x, ty = dy + y, fx = sx + x, fy = sy + y;
      // Pixels that fall outside the destination, or past the right or bottom of the source, are
      // skipped rather than wrapped.
      if (tx < 0 || ty < 0 || tx >= dst.w || ty >= dst.h || fx >= src.w || fy >= src.h) continue;
      const uint8_t* s = &src.rgb[(static_cast<size_t>(fy) * src.w + fx) * 3];
      if (keyed && s[0] == 0 && s[1] == 0 && s[2] == 0) continue;
      uint8_t* d = &dst.rgb[(static_cast<size_t>(ty) * dst.w + tx) * 3];
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
    }
}

void whole(Image8& dst, const Image8& src, int x, int y, bool keyed) {
  blit(dst, src, 0, 0, src.w, src.h, x, y, keyed);
}

int text(Image8& dst, const Image8& font, const std::vector<int>& widths, int x, int y,
         const std::string& s) {
  int pen = 0;
  for (char c : s) {
    if (c < 32 || c > 126) continue;
    int g = c - 32, offset = 0;
    // Glyphs sit side by side in one strip, so a glyph's x is the sum of the widths of every glyph
    // before it; characters outside 32..126 draw nothing.
    for (int i = 0; i < g; ++i) offset += widths[i];
    blit(dst, font, offset, 0, widths[g], font.h, x + pen, y, true);
    pen += widths[g];
  }
  return pen;
}

int textWidth(const std::vector<int>& widths, const std::string& s) {
  int w = 0;
  for (char c : s) w += widths[c - 32];
  return w;
}

void number(Image8& dst, const Image8& digits, int x, int y, int value) {
  std::string s = std::to_string(value);
  // Centres the digits on x: for 48210, five digits of 17 make 85, so drawing starts 42 pixels
  // left of x.
  int left = x - static_cast<int>(s.size()) * kDigitW / 2;
  for (size_t i = 0; i < s.size(); ++i)
    blit(dst, digits, (s[i] - '0') * kDigitW, 0, kDigitW, kDigitH,
         left + static_cast<int>(i) * kDigitW, y, true);
}

void cell(Image8& dst, const SkinPictures& p, int colour, int frame, int x, int y) {
  // Columns of the blocks sheet are animation frames and rows are colours, with colour 1 on the
  // top row.
  blit(dst, p.blocks, frame * kCell, (colour - 1) * kCell, kCell, kCell, x, y, true);
}

Image8 playScreen(const SkinPictures& p, uint32_t seed) {
  Image8 s = p.playBackground;
  // Seeded by the theme, so the same theme always yields the same screen.
  Rng rng(seed);
  for (int i = 0; i < 5; ++i)
    blit(s, p.backStuff, rng.below(kBackStuffVariants) * kBackStuffSize,
         rng.below(kBackStuffFrames) * kBackStuffSize, kBackStuffSize, kBackStuffSize,
         kFieldX + rng.below(kFieldW - 32), kFieldY + rng.below(kFieldH - 32), true);
  for (int col = 0; col < 12; ++col) {
    // Each column holds 3 to 8 cells at the bottom of the 18-row field; the cell at row 16, column
    // 4 shows frame 4.
    int height = 3 + rng.below(6);
    for (int row = 18 - height; row < 18; ++row)
      cell(s, p, 1 + rng.below(7), row == 16 && col == 4 ? 4 : 0, kFieldX + col * kCell,
           kFieldY + row * kCell);
  }
  // The falling column sits at column 5, rows 3 to 5, in colours 1, 3 and 5.
  for (int i = 0; i < 3; ++i)
    cell(s, p, 1 + i * 2, 0, kFieldX + 5 * kCell, kFieldY + (3 + i) * kCell);
  // The preview column sits where layout's rule puts it, half a cell plus a cell right of
  // kNewFigureX, in colours 2, 3 and 4.
  for (int i = 0; i < 3; ++i)
    cell(s, p, 2 + i, 0, kNewFigureX + kCell / 2 + kCell, kNewFigureY + kCell / 2 + i * kCell);
  for (int i = 0; i < 14; ++i)
    blit(s, p.particles, rng.below(kParticleVariants) * kParticleSize,
         rng.below(kParticleFrames) * kParticleSize, kParticleSize, kParticleSize,
         kFieldX + 120 + rng.below(90), kFieldY + 180 + rng.below(70), true);
  // Centres the digits vertically in a well: (40 - 26) / 2 = 7.
  int wellText = (kWellH - kDigitH) / 2;
  number(s, p.numbers, kLeftCentre, kLevelWellY + wellText, 3);
  number(s, p.numbers, kRightCentre, kScoreWellY + wellText, 48210);
  number(s, p.numbers, kRightCentre, kLinesWellY + wellText, 37);
  return s;
}

Image8 menuScreen(const SkinPictures& p, const std::string& skinName) {
  Image8 s = p.menuBackground;
  // A fixed seed scatters the same 17 decorations over the whole 640 x 480 screen for every theme.
  Rng rng(5);
  for (int i = 0; i < 17; ++i)
    blit(s, p.backStuff, rng.below(kBackStuffVariants) * kBackStuffSize,
         rng.below(kBackStuffFrames) * kBackStuffSize, kBackStuffSize, kBackStuffSize,
         rng.below(640), rng.below(480), true);
  whole(s, p.menuTitle, kMenuTitleX, kMenuTitleY, true);
  const std::string lines[9] = {"Play",
                                "Starting Level ( 1 )",
                                "Difficulty ( Very Easy )",
                                "Options...",
                                "Skin / View ( " + skinName + " )",
                                "View High Scores",
                                "Go to Quarvent Web Page",
                                "Get More Skins",
                                "Exit"};
  // Rows advance by font2's height even for the highlighted first line, which is drawn in font1.
  int advance = p.font2.h + kMenuStep;
  for (int i = 0; i < 9; ++i) {
    bool hi = i == 0;
    text(s, hi ? p.font1 : p.font2, hi ? p.widths1 : p.widths2, kMenuX, kMenuY + i * advance,
         lines[i]);
  }
  return s;
}

Image8 scoresScreen(const SkinPictures& p) {
  Image8 s = p.menuBackground;
  whole(s, p.highScoreTitle, 0, 0, true);
  std::string title = "Very Easy";
  // Centres the title on x = 320, half of the 640-pixel screen.
  text(s, p.font1, p.widths1, 320 - textWidth(p.widths1, title) / 2, kScoresTitleY, title);
  const char* names[10] = {"Maya", "Tobias", "Ines", "Quentin", "Ada",
                           "Lars", "Noor",   "Ravi", "Zoe",     "Kim"};
  int y = kScoresY;
  for (int i = 0; i < 10; ++i) {
    bool hi = i == 2;
    const Image8& f = hi ? p.font1 : p.font2;
    const std::vector<int>& w = hi ? p.widths1 : p.widths2;
    text(s, f, w, kScoresRankX, y, std::to_string(i + 1));
    text(s, f, w, kScoresNamesX, y, names[i]);
    text(s, f, w, kScoresScoresX, y, std::to_string(98000 - i * 8731));
    text(s, f, w, kScoresLevelsX, y, std::to_string(10 - i / 2));
    // Each row advances by the height of the font it was drawn in, so the highlighted third row
    // can change the spacing below it.
    y += f.h + kScoresStep;
  }
  return s;
}

bool save(const Image8& image, const std::string& path) {
  return writeFile(path, encodePng(image));
}

// Nearest-neighbour scaling: each source pixel becomes a factor x factor square.
Image8 enlarge(const Image8& image, int factor) {
  Image8 out{image.w * factor, image.h * factor, {}};
  out.rgb.resize(static_cast<size_t>(out.w) * out.h * 3);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x)
      for (int k = 0; k < 3; ++k)
        out.rgb[(static_cast<size_t>(y) * out.w + x) * 3 + k] =
            image.rgb[(static_cast<size_t>(y / factor) * image.w + x / factor) * 3 + k];
  return out;
}

}  // namespace

bool writePreviews(const Theme& theme, const std::string& folder) {
  SkinPictures p = buildPictures(theme);
  std::string base = folder + "/" + theme.name;
  Image8 play = playScreen(p, theme.seed);
  // The pause screen uses the bare play background, while the name screen reuses the finished play
  // screen.
  Image8 pause = p.playBackground;
  whole(pause, p.pause, kPauseX, kPauseY, true);
  Image8 name = play;
  whole(name, p.nameBox, kNameX, kNameY, true);
  text(name, p.font2, p.widths2, kNameTextX, kNameTextY, "Player One_");
  // The sheets are copied whole and unkeyed onto a black 400 x 300 image, which is then saved
  // three times enlarged.
  Image8 sheets{400, 300, std::vector<uint8_t>(400 * 300 * 3, 0)};
  whole(sheets, p.blocks, 0, 0, false);
  whole(sheets, p.backStuff, 170, 0, false);
  whole(sheets, p.particles, 310, 0, false);
  whole(sheets, p.numbers, 0, 150, false);
  whole(sheets, p.font1, 0, 190, false);
  whole(sheets, p.font2, 0, 220, false);
  // The && chain stops at the first save that fails, so the files after it are not written.
  bool ok = save(play, base + "-play.png") && save(menuScreen(p, theme.name), base + "-menu.png") &&
            save(scoresScreen(p), base + "-scores.png") && save(pause, base + "-pause.png") &&
            save(name, base + "-name.png") && save(enlarge(sheets, 3), base + "-sheets.png");
  std::printf("preview %s: %s\n", theme.name.c_str(), ok ? "written" : "failed");
  return ok;
}
