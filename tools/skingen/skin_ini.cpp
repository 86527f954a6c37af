/*
 * Builds the skin's configuration text from the layout constants. section and key append to one
 * growing string with CRLF line ends, and skinIniText fixes the order of the sections and their
 * keys.
 */
#include <string>

#include "layout.h"

using namespace layout;

namespace {

void section(std::string& out, const char* name) {
  out += "[";
  out += name;
  out += "]\r\n";
}

void key(std::string& out, const char* name, int value) {
  out += name;
  out += "=";
  out += std::to_string(value);
  out += "\r\n";
}

}  // namespace

// The reader finds keys by prefix from the start of any line or after any "=", and a "[" anywhere
// opens a section, so the file holds nothing but sections and plain numeric keys.
std::string skinIniText(int blockAnimation) {
  std::string out;
  section(out, "Block");
  key(out, "Frames", kFrames);
  key(out, "Animation", blockAnimation);
  key(out, "Size", kCell);
  section(out, "Game Area");
  key(out, "X", kFieldX);
  key(out, "Y", kFieldY);
  section(out, "NewFigure");
  key(out, "X", kNewFigureX);
  key(out, "Y", kNewFigureY);
  section(out, "BackStuff");
  key(out, "Width", kBackStuffSize);
  key(out, "Height", kBackStuffSize);
  // Both sprite sheets write FramesX as the variant count minus one and FramesY as the frame
  // count.
  key(out, "FramesX", kBackStuffVariants - 1);
  key(out, "FramesY", kBackStuffFrames);
  section(out, "MainMenu");
  key(out, "TextX", kMenuTitleX);
  key(out, "TextY", kMenuTitleY);
  key(out, "X", kMenuX);
  key(out, "Y", kMenuY);
  key(out, "Step", kMenuStep);
  section(out, "Number");
  key(out, "Width", kDigitW);
  key(out, "Height", kDigitH);
  // This offset centres the digit cells vertically in a well; for example, a 40 px well with 24 px
  // digits gives 8.
  int wellText = (kWellH - kDigitH) / 2;
  section(out, "Level");
  // X is the well's centre, the same kLeftCentre or kRightCentre that labelledWell in screens.cpp
  // centres the well on.
  key(out, "X", kLeftCentre);
  key(out, "Y", kLevelWellY + wellText);
  section(out, "Lines");
  key(out, "X", kRightCentre);
  key(out, "Y", kLinesWellY + wellText);
  section(out, "Score");
  key(out, "X", kRightCentre);
  key(out, "Y", kScoreWellY + wellText);
  section(out, "Pause");
  key(out, "X", kPauseX);
  key(out, "Y", kPauseY);
  section(out, "Particle");
  key(out, "Width", kParticleSize);
  key(out, "Height", kParticleSize);
  key(out, "FramesX", kParticleVariants - 1);
  key(out, "FramesY", kParticleFrames);
  section(out, "EnterName");
  key(out, "X", kNameX);
  key(out, "Y", kNameY);
  key(out, "TextX", kNameTextX);
  key(out, "TextY", kNameTextY);
  section(out, "High Scores");
  key(out, "X", kScoresRankX);
  // Y is the top of the first row, the same kScoresY from which makeHighScoreTitle steps its
  // shaded rows.
  key(out, "Y", kScoresY);
  key(out, "NamesX", kScoresNamesX);
  key(out, "ScoresX", kScoresScoresX);
  key(out, "LevelsX", kScoresLevelsX);
  key(out, "Step", kScoresStep);
  // 320 is the horizontal middle of the 640-wide screen, where the high-score heading is centred.
  key(out, "GameTypeX", 320);
  key(out, "GameTypeY", kScoresTitleY);
  return out;
}
