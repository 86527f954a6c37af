#pragma once
#include <cstdint>

enum class CollisionReaction : uint8_t { UndoMoveLeft, UndoMoveRight, Land, UndoRotation };

// Pixels per gravity step: the level normally, the cell size during a fast fall.
extern uint8_t fallStep;
extern uint16_t gravityInterval;

void playInput();
void gravityStep();
// Tests the figure one row ahead; runs the reaction once when a cell collides.
bool figureCollides(CollisionReaction reaction);
void landFigure();
