#pragma once
#include <cstdint>

enum class ScreenState : uint8_t {
  Menu = 0,
  Play = 1,
  Pause = 2,
  HighScores = 3,
  EnterName = 4,
  Transition = 5
};

extern ScreenState screenState;
extern uint8_t presentEnabled;

// The zoom from the old picture to the new screen.
extern ScreenState transitionTarget;
extern int32_t openX;  // half-width of the opening, 0 to 320
extern int32_t openY;  // half-height, 0 to 240
extern uint32_t lastStepTick;

void runFrame();
void switchState(ScreenState target);
void transitionFrame();
void pauseFrame();
