#include "screens.h"

#include <cmath>

#include "layout.h"
#include "shapes.h"
#include "ui.h"

using namespace layout;

namespace {

void paintField(Canvas& canvas, const Theme& theme) {
  const int x = kFieldX;
  const int y = kFieldY;
  glowRect(canvas, x - 10, y - 10, kFieldW + 20, kFieldH + 20, 12, 14, theme.accent, 0.35f);
  softShadow(canvas, x - 8, y - 2, kFieldW + 16, kFieldH + 16, 10, 10, 0.6f);
  for (int py = y; py < y + kFieldH; ++py)
    for (int px = x; px < x + kFieldW; ++px) {
      float t = static_cast<float>(py - y) / kFieldH;
      float u = static_cast<float>(px - x) / kFieldW;
      // A gentle vignette keeps the cells the brightest thing in the well.
      float edge = std::min({u, 1.f - u, t * 2.f, 1.f - t}) * 4.f;
      float dim = 0.78f + 0.22f * std::min(1.f, edge);
      canvas.blend(px, py, scale(mix(theme.fieldTop, theme.fieldBottom, t), dim), theme.fieldAlpha);
    }
  for (int i = 1; i < 12; ++i)
    for (int py = y; py < y + kFieldH; ++py)
      canvas.blend(x + i * kCell, py, theme.grid, theme.gridAlpha);
  for (int j = 1; j < 18; ++j)
    for (int px = x; px < x + kFieldW; ++px)
      canvas.blend(px, y + j * kCell, theme.grid, theme.gridAlpha);
  bevelFrame(canvas, static_cast<float>(x - 5), static_cast<float>(y - 5),
             static_cast<float>(kFieldW + 10), static_cast<float>(kFieldH + 10), 8.f, 8.f,
             theme.rim, theme.rimShine);
}

void labelledWell(Canvas& canvas, const Theme& theme, const char* label, int centre, int wellY) {
  drawStyledCentred(canvas, theme.label, label, centre, wellY - 24);
  sunkenWell(canvas, theme, centre - kWellW / 2, wellY, kWellW, kWellH);
}

}  // namespace

Canvas makePlayBackground(const Theme& theme) {
  Canvas canvas(640, 480);
  theme.paintBackdrop(canvas, theme, false);
  paintField(canvas, theme);

  glassPanel(canvas, theme, 28, 76, 144, 256, 14);
  drawStyledCentred(canvas, theme.label, "NEXT", kLeftCentre, kNextBoxY - 28);
  sunkenWell(canvas, theme, kNextBoxX, kNextBoxY, kNextBoxW, kNextBoxH);
  labelledWell(canvas, theme, "LEVEL", kLeftCentre, kLevelWellY);

  glassPanel(canvas, theme, 468, 76, 144, 196, 14);
  labelledWell(canvas, theme, "SCORE", kRightCentre, kScoreWellY);
  // The counter shows the lines still needed for the next level, not the lines made.
  labelledWell(canvas, theme, "LINES LEFT", kRightCentre, kLinesWellY);

  TextStyle logo = theme.heading;
  logo.size = 34;
  drawStyledCentred(canvas, logo, "QUARVENT", kFieldX + kFieldW / 2, 22);
  return canvas;
}

Canvas makeMenuBackground(const Theme& theme) {
  Canvas canvas(640, 480);
  theme.paintBackdrop(canvas, theme, true);
  glassPanel(canvas, theme, kMenuPanelX, kMenuPanelY, kMenuPanelW, kMenuPanelH, 16);
  return canvas;
}

Canvas makeMenuTitle(const Theme& theme) {
  Canvas canvas(kMenuTitleW, kMenuTitleH);
  drawStyledCentred(canvas, theme.title, "QUARVENT", kMenuTitleW / 2, 18);
  TextStyle tag = theme.label;
  tag.size = 15;
  tag.tracking = 3.f;
  drawStyledCentred(canvas, tag, theme.tagline, kMenuTitleW / 2, 112);
  return canvas;
}

Canvas makePausePicture(const Theme& theme) {
  Canvas canvas(kPauseW + 40, kPauseH + 40);
  glassPanel(canvas, theme, 20, 20, kPauseW, kPauseH, 16);
  TextStyle big = theme.heading;
  big.size = 36;
  drawStyledCentred(canvas, big, "PAUSED", 20 + kPauseW / 2, 38);
  TextStyle hint = theme.label;
  hint.size = 13;
  hint.tracking = 1.2f;
  drawStyledCentred(canvas, hint, "PRESS P TO CONTINUE", 20 + kPauseW / 2, 98);
  return canvas;
}

Canvas makeHighScoreTitle(const Theme& theme) {
  Canvas canvas(640, 480);
  // The menu background carries the menu's own panel; cover it with the bare scenery first, so
  // only one panel shows under the table.
  Canvas scenery(640, 480);
  theme.paintBackdrop(scenery, theme, true);
  const int coverX = kMenuPanelX - 30, coverY = kMenuPanelY - 20;
  compose(canvas, crop(scenery, coverX, coverY, kMenuPanelW + 60, 480 - coverY), coverX, coverY);
  TextStyle big = theme.title;
  big.size = 46;
  drawStyledCentred(canvas, big, "HIGH SCORES", 320, 20);
  glassPanel(canvas, theme, kScoresPanelX, kScoresPanelY, kScoresPanelW, kScoresPanelH, 18);
  TextStyle head = theme.label;
  head.size = 12;
  head.tracking = 2.f;
  // The game draws each column's entries from its x; the headings start on the same line, one
  // pixel in like the glyphs' own outline.
  auto left = [&](const char* text, int x) {
    drawStyledLeft(canvas, head, text, x + 1, kScoresHeaderY);
  };
  left("#", kScoresRankX);
  left("NAME", kScoresNamesX);
  left("SCORE", kScoresScoresX);
  left("LEVEL", kScoresLevelsX);
  for (int px = kScoresPanelX + 20; px < kScoresPanelX + kScoresPanelW - 20; ++px) {
    float u = static_cast<float>(px - kScoresPanelX - 20) / (kScoresPanelW - 40);
    float fade = std::sin(3.1415927f * u);
    canvas.blend(px, kScoresHeaderY + 19, theme.accent, 0.7f * fade);
  }
  // Every other row a shade lighter, so long tables stay easy to follow across.
  int rowHeight = glyphStripHeight(theme.font2) + kScoresStep;
  float half = static_cast<float>(rowHeight) * 0.5f;
  for (int row = 1; row < 10; row += 2) {
    int top = kScoresY + row * rowHeight - 1;
    fillShape(
        canvas, kScoresPanelX + 14, top, kScoresPanelX + kScoresPanelW - 14, top + rowHeight,
        [&](float px, float py) {
          return sdRoundBox(px, py, 320.f, static_cast<float>(top) + half,
                            kScoresPanelW * 0.5f - 16.f, half, 5.f);
        },
        [&](float, float) { return theme.accent; }, 0.08f);
  }
  return canvas;
}

Canvas makeNameBox(const Theme& theme) {
  Canvas canvas(kNameW, kNameH);
  glassPanel(canvas, theme, 0, 0, kNameW, kNameH, 16);
  // The box lies over the field; a solid base under the glass keeps the cells from showing through.
  Canvas solid(kNameW, kNameH);
  fillShape(
      solid, 0, 0, kNameW, kNameH,
      [&](float px, float py) {
        return sdRoundBox(px, py, kNameW * 0.5f, kNameH * 0.5f, kNameW * 0.5f, kNameH * 0.5f, 16.f);
      },
      [&](float, float) { return mix(theme.fieldTop, theme.panelFill, 0.5f); });
  compose(solid, canvas, 0, 0);
  TextStyle head = theme.heading;
  head.size = 19;
  drawStyledCentred(solid, head, "NEW HIGH SCORE!", kNameW / 2, 13);
  TextStyle hint = theme.label;
  hint.size = 11;
  hint.tracking = 2.f;
  drawStyledCentred(solid, hint, "ENTER YOUR NAME", kNameW / 2, 44);
  sunkenWell(solid, theme, kNameTextX - kNameX - 12, kNameTextY - kNameY - 6,
             kNameW - 2 * (kNameTextX - kNameX - 12), 36);
  // The picture is no larger than the box, so the panel's shadow would only fill its corners with
  // dark squares over whatever the field shows there: keep nothing outside the rounded outline.
  for (int y = 0; y < solid.h; ++y)
    for (int x = 0; x < solid.w; ++x) {
      float inside =
          coverage(sdRoundBox(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                              kNameW * 0.5f, kNameH * 0.5f, kNameW * 0.5f, kNameH * 0.5f, 16.f));
      solid.a[solid.index(x, y)] *= inside;
    }
  return solid;
}
