/*
 * Each name here is an inline constexpr reference bound to one field of a global record. Reading
 * or assigning through the name reads or changes that field itself, not a copy. A constexpr
 * reference can only bind to an object with static storage duration, so every record named here
 * must be one. The test main saves the records before each test and restores them after, so
 * whatever a test writes through these names is gone before the next test starts.
 */
#pragma once
// The program-wide values under their own names, as the tests use them. Each value is a field
// of its subsystem's record; these names are only references to those fields.
#include "app/screen_state.h"
#include "app/shell.h"
#include "core/shared_state.h"
#include "frontend/menu.h"
#include "game/animations.h"
#include "game/rules.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "input/input_state.h"
#include "persist/high_scores.h"
#include "persist/settings.h"
#include "skin/file_list.h"
#include "skin/skin_files.h"

// Shared by every subsystem.
inline constexpr ScreenState& screenState = shared.screenState;
inline constexpr uint8_t& presentEnabled = shared.presentEnabled;
inline constexpr int32_t& score = shared.score;
inline constexpr int8_t& level = shared.level;

// Skins.
inline constexpr FileList& skinList = catalogues.skinList;
inline constexpr FileList& musicList = catalogues.musicList;
// These are references to pointers, so assigning nullptr through currentSkin, as SkinSandbox does,
// clears the catalogue's own pointer.
inline constexpr FileEntry*& currentSkin = catalogues.currentSkin;
inline constexpr FileEntry*& currentMusic = catalogues.currentMusic;
inline constexpr bool& musicAvailable = catalogues.musicAvailable;
// The same string SkinSandbox::extractionFolder reads as skinFiles.tempFolder.
inline constexpr std::string& tempFolder = skinFiles.tempFolder;

// Graphics.
inline constexpr Surface& backBuffer = display.backBuffer;
inline constexpr Surface& primarySurface = display.primarySurface;
inline constexpr uint8_t& fullScreen = display.fullScreen;
inline constexpr Rect& windowRect = display.windowRect;
// auto& takes the field's declared type, so the name needs no change if the type of skinSurfaces
// does.
inline constexpr auto& skinSurfaces = skinArt.skinSurfaces;
inline constexpr BitmapFont& font1 = skinArt.font1;
inline constexpr BitmapFont& font2 = skinArt.font2;

// Input.
inline constexpr KeyBindings& keyBindings = inputState.keyBindings;
namespace Keyboard {
// Put inside namespace Keyboard so code writes Keyboard::state, as resetGameRules does when it
// zeroes every key.
inline constexpr KeyboardState& state = inputState.keyboardState;
}

// Persistence.
inline constexpr int8_t& animationMode = settings.animationMode;
inline constexpr uint8_t& configReserved = settings.configReserved;
inline constexpr uint8_t& difficulty = settings.difficulty;
inline constexpr uint8_t& soundOn = settings.soundOn;
inline constexpr int8_t& musicOption = settings.musicOption;
inline constexpr HighScoreTable& highScores = scoreTables.highScores;
inline constexpr uint8_t& markedRow = scoreTables.markedRow;
inline constexpr NameBuffer& nameBuffer = scoreTables.nameBuffer;

// Game rules.
inline constexpr Playfield& playfield = rules.playfield;
inline constexpr Figure& figure = rules.figure;
inline constexpr std::array<CellValue, 3>& nextFigure = rules.nextFigure;
inline constexpr uint8_t& fallStep = rules.fallStep;
// A 16-bit field; resetGameRules sets it to 60.
inline constexpr uint16_t& gravityInterval = rules.gravityInterval;
inline constexpr PlayControl& playControl = rules.playControl;
inline constexpr auto& matchMarks = rules.matchMarks;
inline constexpr int32_t& pointsWaiting = rules.pointsWaiting;
inline constexpr uint8_t& removedCellCount = rules.removedCellCount;
inline constexpr int32_t& linesToLevel = rules.linesToLevel;
inline constexpr RemovalStep& removal = rules.removal;
inline constexpr ScoreCounter& scoreCounter = rules.scoreCounter;
// resetGameRules does not set randomState, so at a test's start it holds whatever the guard
// restored.
inline constexpr uint32_t& randomState = rules.randomState;

// Animations.
inline constexpr auto& backStuff = animations.backStuff;
inline constexpr uint32_t& lastBackStuffTick = animations.lastBackStuffTick;
inline constexpr int32_t& backStuffLastFrameOffset = animations.backStuffLastFrameOffset;
inline constexpr auto& figureSprites = animations.figureSprites;
inline constexpr auto& previewSprites = animations.previewSprites;
inline constexpr auto& gridSprites = animations.gridSprites;
// Particles pushed through this name go into the animations record's own list.
inline constexpr std::list<Particle>& particleList = animations.particleList;
inline constexpr uint32_t& lastParticleTick = animations.lastParticleTick;
inline constexpr int32_t& particleLastFrameOffset = animations.particleLastFrameOffset;

// The menu.
inline constexpr uint8_t& menuPage = menu.menuPage;
inline constexpr int32_t& menuCursor = menu.menuCursor;
inline constexpr uint8_t& escapeHeld = menu.escapeHeld;
inline constexpr uint8_t& capturing = menu.capturing;
inline constexpr uint8_t& captureIndex = menu.captureIndex;

// The shell.
inline constexpr int32_t& active = shell.active;
inline constexpr uint8_t& initialised = shell.initialised;
inline constexpr int32_t& desktopDepth = shell.desktopDepth;
inline constexpr int32_t& desktopWidth = shell.desktopWidth;
// transitionTarget and the three names after it are fields of transition, not of shell.
inline constexpr ScreenState& transitionTarget = transition.transitionTarget;
inline constexpr int32_t& openX = transition.openX;
inline constexpr int32_t& openY = transition.openY;
inline constexpr uint32_t& lastStepTick = transition.lastStepTick;
