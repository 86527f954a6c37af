#include "frontend/high_score_screens.h"

#include <cstring>
#include <string>

#include "game/back_stuff.h"
#include "gfx/font.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "persist/high_scores.h"
#include "persist/settings.h"
#include "skin/skin_layout.h"

namespace {

int32_t drawPlain(int32_t x, int32_t y, const std::string& text, bool highlight) {
  return drawText(x, y, text.c_str(), static_cast<int32_t>(text.size()), highlight);
}

}  // namespace

void drawHighScoreView() {
  Surface& backBuffer = display.backBuffer;
  skinPicture(SkinPicture::MenuBackground).Draw(backBuffer, 0, 0, 0, 0, 640, 480);
  backStuffStep(Rect{0, 0, 640, 480});
  Surface& title = skinPicture(SkinPicture::HighScoreTitle);
  title.Draw(backBuffer, 0, 0, 0, 0, title.width(), title.height());
  // A difficulty above 3 (from a hand-edited options file) has no table name.
  if (const char* name = difficultyName(settings.difficulty)) {
    drawTextCentred(skinLayout.gameTypeX, skinLayout.gameTypeY, name,
                    static_cast<int32_t>(std::strlen(name)), true);
  }
  int32_t y = skinLayout.highScoresY;
  for (int row = 0; row < 10; ++row) {
    const HighScoreEntry& entry = scoreTables.highScores[row];
    bool marked = row == scoreTables.markedRow;
    drawPlain(skinLayout.highScoresX, y, std::to_string(row + 1), marked);
    // A name from a damaged file may have no terminator: it ends with its 16-byte field.
    drawText(skinLayout.highScoresNamesX, y, entry.name.data(),
             static_cast<int32_t>(strnlen(entry.name.data(), entry.name.size())), marked);
    drawPlain(skinLayout.highScoresScoresX, y, std::to_string(entry.score), marked);
    drawPlain(skinLayout.highScoresLevelsX, y, std::to_string(entry.level), marked);
    // Each row is as tall as its own font, so a taller highlight font pushes the rows below.
    y += skinPicture(marked ? SkinPicture::Font1 : SkinPicture::Font2).height() +
         skinLayout.highScoresStep;
  }
}

void drawNameEntry() {
  Surface& box = skinPicture(SkinPicture::NameEntryBox);
  box.Draw(display.backBuffer, skinLayout.enterNameX, skinLayout.enterNameY, 0, 0, box.width(),
           box.height());
  const NameBuffer& name = scoreTables.nameBuffer;
  drawText(skinLayout.enterNameTextX, skinLayout.enterNameTextY, name.text.data(),
           static_cast<int32_t>(name.text.size()), false);
}
