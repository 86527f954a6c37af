#pragma once
#include <array>
#include <cstdint>

#include "game/playfield.h"

enum class CollisionReaction : uint8_t { UndoMoveLeft, UndoMoveRight, Land, UndoRotation };

// Timers, latches and the rotation copy of the play commands. A new game keeps them.
struct PlayControl {
  uint32_t lastGravityTick = 0;
  uint32_t lastInputTick = 0;
  // 130 after a timed command, 0 after a release.
  uint32_t repeatDelay = 0;
  bool dropHeld = false;
  bool moveDownHeld = false;
  bool rotateLeftHeld = false;
  bool rotateRightHeld = false;
  bool moveLeftHeld = false;
  bool moveRightHeld = false;
  std::array<CellValue, 3> colourCopy{};
};

constexpr uint32_t kRepeatDelay = 130;

void playInput();
void gravityStep();
// Tests the figure one row ahead; runs the reaction once when a cell collides.
bool figureCollides(CollisionReaction reaction);
void landFigure();
void rotateFigureLeft();
void rotateFigureRight();
