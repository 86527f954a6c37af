#include "skin/skin_layout.h"

#include "core/state_records.h"
#include "platform/files.h"
#include "skin/archive.h"
#include "skin/skin_ini.h"
#include "skin/skin_notes.h"

SkinLayout skinLayout;

namespace {

RegisteredRecord<SkinLayout> registration{skinLayout};

constexpr int32_t kMinCellSize = 10;
constexpr int32_t kMaxCellSize = 25;
// A skin is a file from anywhere and its values are 32-bit numbers: held to a range no screen
// needs more than, every sum and product drawn from them stays far inside 32 bits.
constexpr int32_t kLargestSize = 4096;
constexpr int32_t kFarthestPosition = 4096;

int32_t clamped(int32_t value, int32_t lowest, int32_t highest) {
  return value < lowest ? lowest : (value > highest ? highest : value);
}

// Sizes, widths, heights, frame counts and steps.
int32_t readSize(const char* section, const char* key) {
  const int32_t read = skinIniGetInt(section, key);
  const int32_t used = clamped(read, 0, kLargestSize);
  noteSkinClamp(section, key, read, used);
  return used;
}

// A picture may rightly start a little off the screen, so positions go either way.
int32_t readPosition(const char* section, const char* key) {
  const int32_t read = skinIniGetInt(section, key);
  const int32_t used = clamped(read, -kFarthestPosition, kFarthestPosition);
  noteSkinClamp(section, key, read, used);
  return used;
}

void readBlockAndGameArea(SkinLayout& layout) {
  layout.blockFrames = readSize("Block", "Frames");
  // Only the low byte counts, and any non-zero low byte means forth and back. The cap at 4096
  // (low byte 0) leaves every smaller value, negative ones included, with the byte it always had.
  const int32_t readAnimation = skinIniGetInt("Block", "Animation");
  int32_t animation = readAnimation;
  if (animation > kLargestSize) animation = kLargestSize;
  layout.blockAnimation = (static_cast<uint32_t>(animation) & 0xFFu) != 0 ? 1 : 0;
  noteSkinClamp("Block", "Animation", readAnimation, layout.blockAnimation);
  const int32_t readCellSize = readSize("Block", "Size");
  const int32_t size = clamped(readCellSize, kMinCellSize, kMaxCellSize);
  noteSkinClamp("Block", "Size", readCellSize, size);
  layout.cellSize = size;

  // Only the right and bottom edges are kept on the screen; there is no lower clamp.
  int32_t x = readPosition("Game Area", "X");
  const int32_t readX = x;
  if (x + 12 * size > 640) x = 640 - 12 * size;
  noteSkinClamp("Game Area", "X", readX, x);
  layout.gameLeft = x;
  int32_t y = readPosition("Game Area", "Y");
  const int32_t readY = y;
  if (y + 18 * size > 480) y = 480 - 18 * size;
  noteSkinClamp("Game Area", "Y", readY, y);
  layout.gameTop = y;
  layout.gameRight = x + 12 * size;
  layout.gameBottom = y + 18 * size;
}

void readPlacements(SkinLayout& layout) {
  layout.newFigureX = readPosition("NewFigure", "X");
  layout.newFigureY = readPosition("NewFigure", "Y");
  layout.backStuffWidth = readSize("BackStuff", "Width");
  layout.backStuffHeight = readSize("BackStuff", "Height");
  layout.backStuffFramesX = readSize("BackStuff", "FramesX");
  layout.backStuffFramesY = readSize("BackStuff", "FramesY");
  layout.menuTitleX = readPosition("MainMenu", "TextX");
  layout.menuTitleY = readPosition("MainMenu", "TextY");
  layout.menuX = readPosition("MainMenu", "X");
  layout.menuY = readPosition("MainMenu", "Y");
  layout.menuStep = readPosition("MainMenu", "Step");  // may pull lines closer
  layout.numberWidth = readSize("Number", "Width");
  layout.numberHeight = readSize("Number", "Height");
  layout.levelX = readPosition("Level", "X");
  layout.levelY = readPosition("Level", "Y");
  layout.linesX = readPosition("Lines", "X");
  layout.linesY = readPosition("Lines", "Y");
  layout.scoreX = readPosition("Score", "X");
  layout.scoreY = readPosition("Score", "Y");
  layout.pauseX = readPosition("Pause", "X");
  layout.pauseY = readPosition("Pause", "Y");
  layout.particleWidth = readSize("Particle", "Width");
  layout.particleHeight = readSize("Particle", "Height");
  layout.particleFramesX = readSize("Particle", "FramesX");
  layout.particleFramesY = readSize("Particle", "FramesY");
  layout.enterNameX = readPosition("EnterName", "X");
  layout.enterNameY = readPosition("EnterName", "Y");
  layout.enterNameTextX = readPosition("EnterName", "TextX");
  layout.enterNameTextY = readPosition("EnterName", "TextY");
  layout.highScoresX = readPosition("High Scores", "X");
  layout.highScoresY = readPosition("High Scores", "Y");
  layout.highScoresNamesX = readPosition("High Scores", "NamesX");
  layout.highScoresScoresX = readPosition("High Scores", "ScoresX");
  layout.highScoresLevelsX = readPosition("High Scores", "LevelsX");
  layout.highScoresStep = readPosition("High Scores", "Step");
  layout.gameTypeX = readPosition("High Scores", "GameTypeX");
  layout.gameTypeY = readPosition("High Scores", "GameTypeY");
}

}  // namespace

void readSkinLayout(SkinLayout& layout) {
  readBlockAndGameArea(layout);
  readPlacements(layout);
}

bool loadSkinLayout() {
  makeTempFolder();
  const std::string archive = currentSkinArchivePath();
  extractEntry(archive, "Skin.ini");
  std::string path = extractedPath("Skin.ini");
  bool loaded = skinIniLoad(path.c_str());
  if (!loaded) noteMissingSkinEntry(archive, "Skin.ini");
  readSkinLayout(skinLayout);
  skinIniUnload();
  platform::removeFile(path);
  return loaded;
}
