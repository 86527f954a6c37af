#pragma once
#include <string>

// Where things sit on the 640 x 480 screens. Every skin shares it, so the art of each theme is
// painted around the same frame and the values written to "Skin.ini" always fit the pictures.
namespace layout {

constexpr int kCell = 20;
constexpr int kFrames = 8;
constexpr int kFieldX = 200;
constexpr int kFieldY = 92;
constexpr int kFieldW = 12 * kCell;
constexpr int kFieldH = 18 * kCell;

// Left column: the next-figure box and the level; right column: score and lines.
constexpr int kLeftCentre = 100;
constexpr int kRightCentre = 540;
constexpr int kNextBoxX = 50;
constexpr int kNextBoxY = 120;
constexpr int kNextBoxW = 100;
constexpr int kNextBoxH = 96;
// The preview's cells are drawn one column wide at x = X + Size / 2 + Size.
constexpr int kNewFigureX = kLeftCentre - kCell / 2 - kCell - kCell / 2;
constexpr int kNewFigureY = kNextBoxY + kNextBoxH / 2 - kCell / 2 - 3 * kCell / 2;

constexpr int kDigitW = 17;
constexpr int kDigitH = 26;
constexpr int kWellW = 132;
constexpr int kWellH = 40;
constexpr int kLevelWellY = 270;
constexpr int kScoreWellY = 120;
constexpr int kLinesWellY = 212;

constexpr int kFontSize = 17;

constexpr int kMenuTitleX = 70;
constexpr int kMenuTitleY = 14;
constexpr int kMenuTitleW = 500;
constexpr int kMenuTitleH = 150;
constexpr int kMenuX = 198;
constexpr int kMenuY = 186;
constexpr int kMenuStep = 5;
constexpr int kMenuPanelX = 170;
constexpr int kMenuPanelY = 172;
constexpr int kMenuPanelW = 300;
constexpr int kMenuPanelH = 292;

constexpr int kPauseX = 184;  // the picture keeps a margin of 20 for its shadow
constexpr int kPauseY = 186;
constexpr int kPauseW = 232;
constexpr int kPauseH = 120;

constexpr int kNameX = 176;
constexpr int kNameY = 206;
constexpr int kNameW = 288;
constexpr int kNameH = 118;
constexpr int kNameTextX = 200;
constexpr int kNameTextY = 274;

constexpr int kScoresPanelX = 56;
constexpr int kScoresPanelY = 96;
constexpr int kScoresPanelW = 528;
constexpr int kScoresPanelH = 372;
constexpr int kScoresRankX = 86;
constexpr int kScoresNamesX = 136;
constexpr int kScoresScoresX = 364;
constexpr int kScoresLevelsX = 500;
constexpr int kScoresTitleY = 104;
constexpr int kScoresHeaderY = 136;
constexpr int kScoresY = 160;
constexpr int kScoresStep = 3;

constexpr int kBackStuffSize = 32;
constexpr int kBackStuffVariants = 4;
constexpr int kBackStuffFrames = 8;
constexpr int kParticleSize = 14;
constexpr int kParticleVariants = 4;
constexpr int kParticleFrames = 6;

}  // namespace layout

// The text of "Skin.ini" for a skin whose cells animate in the given mode.
std::string skinIniText(int blockAnimation);
