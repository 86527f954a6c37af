#pragma once
#include <cstdint>

#include "core/shared_state.h"

// The zoom from the old picture to the new screen.
struct TransitionState {
  ScreenState transitionTarget = ScreenState::Menu;
  int32_t openX = 0;  // half-width of the opening, 0 to 320
  int32_t openY = 0;  // half-height, 0 to 240
  uint32_t lastStepTick = 0;
};

extern TransitionState transition;

// The frame of the current screen state, then the present when it is enabled.
void runFrame();
void switchState(ScreenState target);
void transitionFrame();
void pauseFrame();
