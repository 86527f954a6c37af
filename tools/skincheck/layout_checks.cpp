/*
 * Checks the positions in Skin.ini against the 640 x 480 screen and the playfield. Each item is
 * turned into a Box built from the layout and the loaded picture sizes in 64-bit arithmetic. Whole
 * pictures are flagged only when off screen, while play-screen boxes are also flagged for covering
 * the playfield. Menu and high-score lines are checked by where their last line ends. Every line
 * found is filed under Skin.ini.
 */
#include <cstdio>
#include <string>

#include "check_parts.h"
#include "gfx/skin_art.h"

namespace {

// Right and bottom are exclusive: a box from 0 to 640 just fits the screen.
struct Box {
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;
};

bool offScreen(const Box& b) {
  return b.left < 0 || b.top < 0 || b.right > 640 || b.bottom > 480;
}

bool overlaps(const Box& a, const Box& b) {
  // Boxes that only touch do not overlap: (0,0)-(10,10) and (10,0)-(20,10) fail the test because
  // 10 < 10 is false.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string at(int64_t x, int64_t y) {
  char text[48];
  std::snprintf(text, sizeof text, "(%lld, %lld)", static_cast<long long>(x),
                static_cast<long long>(y));
  return text;
}

std::string spans(const Box& b) {
  return at(b.left, b.top) + " to " + at(b.right, b.bottom);
}

// A picture drawn whole: the game draws nothing of it unless all of it is on the screen.
void checkPlaced(CheckState& s, SkinPicture picture, int32_t x, int32_t y,
                 const std::string& keys) {
  const Surface& surface = skinPicture(picture);
  const Box box{x, y, int64_t{x} + surface.width(), int64_t{y} + surface.height()};
  // A picture with zero width is skipped, since nothing would be drawn anyway.
  if (surface.width() == 0 || !offScreen(box)) return;
  s.add("Skin.ini", keys + " put " + skinPictureEntry(picture) + " at " + spans(box) +
                        ", past the 640 x 480 screen, and the game then draws none of it");
}

// A number centred on x, as wide as its most digits.
Box numberBox(const SkinLayout& l, int32_t x, int32_t y, int digits) {
  const int64_t width = int64_t{digits} * l.numberWidth;
  // Halving with integer division rounds the left edge toward x. For example, five digits 16 wide
  // at x = 300 span 260 to 340.
  const int64_t left = x - width / 2;
  return Box{left, y, left + width, int64_t{y} + l.numberHeight};
}

void checkPlayBox(CheckState& s, const Box& box, const Box& playfield, const std::string& what) {
  // Going off screen takes priority, so a box that is off screen is never also reported for the
  // playfield.
  if (offScreen(box)) {
    s.add("Skin.ini", what + " spans " + spans(box) +
                          ", past the 640 x 480 screen: the part "
                          "outside is not drawn");
  } else if (overlaps(box, playfield)) {
    s.add("Skin.ini", what + " spans " + spans(box) + " and covers part of the playfield " +
                          spans(playfield) + ": move it beside the playfield");
  }
}

void checkLines(CheckState& s, int32_t top, int32_t step, int lines, const std::string& what) {
  const int64_t lineHeight = skinPicture(SkinPicture::Font2).height();
  // For example, nine lines from y = 100, with a 20-pixel font and Step 4, end at 100 + 8 * 24 +
  // 20 = 312.
  const int64_t bottom = top + (lines - 1) * (lineHeight + step) + lineHeight;
  if (top >= 0 && bottom <= 480) return;
  s.add("Skin.ini", what + " run from y = " + std::to_string(top) + " to " +
                        std::to_string(bottom) +
                        ", past the 480-pixel screen: lines outside it "
                        "are not drawn");
}

}  // namespace

void checkLayout(CheckState& s) {
  const SkinLayout& l = s.layout;
  // The playfield itself is only checked against the screen; the boxes below are checked against
  // it.
  const Box playfield{l.gameLeft, l.gameTop, l.gameRight, l.gameBottom};
  if (offScreen(playfield)) {
    s.add("Skin.ini", "[Game Area] X and Y put the playfield at " + spans(playfield) +
                          ", past the 640 x 480 screen");
  }
  checkPlaced(s, SkinPicture::MenuTitle, l.menuTitleX, l.menuTitleY, "[MainMenu] TextX and TextY");
  checkPlaced(s, SkinPicture::Pause, l.pauseX, l.pauseY, "[Pause] X and Y");
  checkPlaced(s, SkinPicture::NameEntryBox, l.enterNameX, l.enterNameY, "[EnterName] X and Y");

  // The preview starts half a cell in from the X and Y keys and is one cell wide and three cells
  // tall.
  const int64_t half = l.cellSize / 2;
  const Box preview{l.newFigureX + half, l.newFigureY + half, l.newFigureX + half + l.cellSize,
                    l.newFigureY + half + 3 * int64_t{l.cellSize}};
  checkPlayBox(s, preview, playfield, "[NewFigure] X and Y: the next figure");
  // The level and lines boxes are as wide as two digits, and the score box as wide as five.
  checkPlayBox(s, numberBox(l, l.levelX, l.levelY, 2), playfield, "[Level] X and Y: the level");
  checkPlayBox(s, numberBox(l, l.linesX, l.linesY, 2), playfield, "[Lines] X and Y: the lines");
  checkPlayBox(s, numberBox(l, l.scoreX, l.scoreY, 5), playfield, "[Score] X and Y: the score");

  // The main page has nine lines, the high-score table ten rows.
  checkLines(s, l.menuY, l.menuStep, 9, "[MainMenu] Y and Step: the menu's lines");
  // Both line checks use Font2's height as the line height.
  checkLines(s, l.highScoresY, l.highScoresStep, 10, "[High Scores] Y and Step: the ten rows");
}
