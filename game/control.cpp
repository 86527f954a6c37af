#include "game/control.h"

#include <algorithm>

#include "audio/sound.h"
#include "core/shared_state.h"
#include "core/step_timer.h"
#include "game/matching.h"
#include "game/rules.h"
#include "input/key_bindings.h"
#include "input/keyboard.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"

namespace {

bool bindingDown(Binding binding) {
  return Keyboard::isDown(boundKey(binding));
}

uint8_t fastFallStep() {
  return static_cast<uint8_t>(skinLayout.cellSize);
}

// Both fast-fall keys are read every frame, outside the repeat delay.
void fastFallKeys() {
  PlayControl& c = rules.playControl;
  if (bindingDown(Binding::Drop)) {
    if (!c.dropHeld) {
      rules.fallStep = fastFallStep();
      c.dropHeld = true;
    }
  } else {
    // The drop lasts until the landing: the next figure brings the normal step back.
    c.dropHeld = false;
  }
  if (bindingDown(Binding::MoveDown)) {
    if (!c.moveDownHeld) {
      rules.fallStep = fastFallStep();
      c.moveDownHeld = true;
    }
  } else if (c.moveDownHeld) {
    rules.fallStep = static_cast<uint8_t>(shared.level);
    c.moveDownHeld = false;
  }
}

// One command per pass, in a fixed precedence; a pass that only notices a release does nothing
// else, which players feel as the short pause after letting go of a key.
void timedCommand() {
  PlayControl& c = rules.playControl;
  const int32_t cell = skinLayout.cellSize;
  if (bindingDown(Binding::RotateLeft)) {
    c.repeatDelay = kRepeatDelay;
    c.rotateLeftHeld = true;
    rotateFigureLeft();
    figureCollides(CollisionReaction::UndoRotation);
  } else if (c.rotateLeftHeld) {
    c.repeatDelay = 0;
    c.rotateLeftHeld = false;
  } else if (bindingDown(Binding::RotateRight)) {
    c.repeatDelay = kRepeatDelay;
    c.rotateRightHeld = true;
    rotateFigureRight();
    figureCollides(CollisionReaction::UndoRotation);
  } else if (c.rotateRightHeld) {
    c.repeatDelay = 0;
    c.rotateRightHeld = false;
  } else if (bindingDown(Binding::MoveLeft)) {
    rules.figure.x -= cell;
    c.repeatDelay = kRepeatDelay;
    c.moveLeftHeld = true;
    figureCollides(CollisionReaction::UndoMoveLeft);
  } else if (c.moveLeftHeld) {
    c.repeatDelay = 0;
    c.moveLeftHeld = false;
  } else if (bindingDown(Binding::MoveRight)) {
    rules.figure.x += cell;
    c.repeatDelay = kRepeatDelay;
    c.moveRightHeld = true;
    figureCollides(CollisionReaction::UndoMoveRight);
  } else if (c.moveRightHeld) {
    c.repeatDelay = 0;
    c.moveRightHeld = false;
  }
}

// Row of a pixel y; C++ division truncates toward zero, so a cell less than one cell height
// above the grid counts as row 0.
int32_t rowAt(int32_t py) {
  return (py - skinLayout.gameTop) / skinLayout.cellSize;
}
int32_t columnAt(int32_t px) {
  return (px - skinLayout.gameLeft) / skinLayout.cellSize;
}

bool cellCollides(int32_t px, int32_t py) {
  const SkinLayout& s = skinLayout;
  if (px < s.gameLeft || px >= s.gameRight) return true;
  if (py >= s.gameBottom - s.cellSize) return true;
  const int32_t column = columnAt(px);
  const int32_t below = rowAt(py) + 1;
  // Above the grid (a top cell two cell heights up) there is nothing to hit.
  if (below < 0 || column < 0 || column >= kColumns || below >= kRows) return false;
  return rules.playfield[cellIndex(column, below)] != kEmpty;
}

}  // namespace

void rotateFigureLeft() {
  rules.playControl.colourCopy = rules.figure.colours;
  const auto [top, middle, bottom] = rules.figure.colours;
  rules.figure.colours = {middle, bottom, top};
  Sound::play(RotateSound);
}

void rotateFigureRight() {
  rules.playControl.colourCopy = rules.figure.colours;
  const auto [top, middle, bottom] = rules.figure.colours;
  rules.figure.colours = {bottom, top, middle};
  Sound::play(RotateSound);
}

void playInput() {
  Keyboard::poll();
  fastFallKeys();
  const uint32_t now = platform::tickCount();
  PlayControl& c = rules.playControl;
  // Every pass due since the last frame runs, on the keys as they are now.
  while (stepDue(c.lastInputTick, now, c.repeatDelay)) {
    // With nothing held the next key counts from now, not from when this pass fell due, so a
    // key's first repeat is never early.
    if (c.repeatDelay == 0) c.lastInputTick = now;
    timedCommand();
  }
}

void gravityStep() {
  const uint32_t now = platform::tickCount();
  while (stepDue(rules.playControl.lastGravityTick, now, rules.gravityInterval)) {
    if (shared.screenState == ScreenState::Play) {
      rules.figure.y += rules.fallStep;
      figureCollides(CollisionReaction::Land);
    }
    if (rules.removal.running) rules.removal.slideOffset += std::max<int32_t>(rules.fallStep, 5);
  }
}

bool figureCollides(CollisionReaction reaction) {
  const int32_t cell = skinLayout.cellSize;
  for (int i = 0; i < 3; ++i) {
    if (!cellCollides(rules.figure.x, rules.figure.y + i * cell)) continue;
    switch (reaction) {
      case CollisionReaction::UndoMoveLeft:
        rules.figure.x += cell;
        break;
      case CollisionReaction::UndoMoveRight:
        rules.figure.x -= cell;
        break;
      case CollisionReaction::Land:
        landFigure();
        break;
      case CollisionReaction::UndoRotation:
        rules.figure.colours = rules.playControl.colourCopy;
        break;
    }
    return true;
  }
  return false;
}

void landFigure() {
  const int32_t column = columnAt(rules.figure.x);
  for (int i = 0; i < 3; ++i) {
    const int32_t row = rowAt(rules.figure.y + i * skinLayout.cellSize);
    // Only a landing that ends the game has cells above the grid; they are simply lost.
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) continue;
    rules.playfield[cellIndex(column, row)] = rules.figure.colours[i];
  }
  Sound::play(FellSound);
  findMatches();
  spawnFigure(0);
}
