#include "skin/skin_layout.h"

#include "core/state_records.h"
#include "platform/files.h"
#include "skin/archive.h"
#include "skin/skin_ini.h"

SkinLayout skinLayout;

namespace {

RegisteredRecord<SkinLayout> registration{skinLayout};

constexpr int32_t kMinCellSize = 10;
constexpr int32_t kMaxCellSize = 25;

void readBlockAndGameArea(SkinLayout& layout) {
  layout.blockFrames = skinIniGetInt("Block", "Frames");
  // Only the low byte counts, and any non-zero low byte means forth and back.
  uint32_t animation = static_cast<uint32_t>(skinIniGetInt("Block", "Animation"));
  layout.blockAnimation = (animation & 0xFFu) != 0 ? 1 : 0;
  int32_t size = skinIniGetInt("Block", "Size");
  if (size < kMinCellSize) size = kMinCellSize;
  if (size > kMaxCellSize) size = kMaxCellSize;
  layout.cellSize = size;

  // Only the right and bottom edges are kept on the screen; there is no lower clamp.
  int32_t x = skinIniGetInt("Game Area", "X");
  if (int64_t{x} + 12 * size > 640) x = 640 - 12 * size;
  layout.gameLeft = x;
  int32_t y = skinIniGetInt("Game Area", "Y");
  if (int64_t{y} + 18 * size > 480) y = 480 - 18 * size;
  layout.gameTop = y;
  layout.gameRight = x + 12 * size;
  layout.gameBottom = y + 18 * size;
}

void readPlacements(SkinLayout& layout) {
  layout.newFigureX = skinIniGetInt("NewFigure", "X");
  layout.newFigureY = skinIniGetInt("NewFigure", "Y");
  layout.backStuffWidth = skinIniGetInt("BackStuff", "Width");
  layout.backStuffHeight = skinIniGetInt("BackStuff", "Height");
  layout.backStuffFramesX = skinIniGetInt("BackStuff", "FramesX");
  layout.backStuffFramesY = skinIniGetInt("BackStuff", "FramesY");
  layout.menuTitleX = skinIniGetInt("MainMenu", "TextX");
  layout.menuTitleY = skinIniGetInt("MainMenu", "TextY");
  layout.menuX = skinIniGetInt("MainMenu", "X");
  layout.menuY = skinIniGetInt("MainMenu", "Y");
  layout.menuStep = skinIniGetInt("MainMenu", "Step");
  layout.numberWidth = skinIniGetInt("Number", "Width");
  layout.numberHeight = skinIniGetInt("Number", "Height");
  layout.levelX = skinIniGetInt("Level", "X");
  layout.levelY = skinIniGetInt("Level", "Y");
  layout.linesX = skinIniGetInt("Lines", "X");
  layout.linesY = skinIniGetInt("Lines", "Y");
  layout.scoreX = skinIniGetInt("Score", "X");
  layout.scoreY = skinIniGetInt("Score", "Y");
  layout.pauseX = skinIniGetInt("Pause", "X");
  layout.pauseY = skinIniGetInt("Pause", "Y");
  layout.particleWidth = skinIniGetInt("Particle", "Width");
  layout.particleHeight = skinIniGetInt("Particle", "Height");
  layout.particleFramesX = skinIniGetInt("Particle", "FramesX");
  layout.particleFramesY = skinIniGetInt("Particle", "FramesY");
  layout.enterNameX = skinIniGetInt("EnterName", "X");
  layout.enterNameY = skinIniGetInt("EnterName", "Y");
  layout.enterNameTextX = skinIniGetInt("EnterName", "TextX");
  layout.enterNameTextY = skinIniGetInt("EnterName", "TextY");
  layout.highScoresX = skinIniGetInt("High Scores", "X");
  layout.highScoresY = skinIniGetInt("High Scores", "Y");
  layout.highScoresNamesX = skinIniGetInt("High Scores", "NamesX");
  layout.highScoresScoresX = skinIniGetInt("High Scores", "ScoresX");
  layout.highScoresLevelsX = skinIniGetInt("High Scores", "LevelsX");
  layout.highScoresStep = skinIniGetInt("High Scores", "Step");
  layout.gameTypeX = skinIniGetInt("High Scores", "GameTypeX");
  layout.gameTypeY = skinIniGetInt("High Scores", "GameTypeY");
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
