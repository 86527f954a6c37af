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

// The few values every subsystem reads: which screen runs, whether its frame is shown, and the
// running result.
struct SharedState {
  ScreenState screenState = ScreenState::Menu;
  // 0 while the frame just composed must not reach the display (the first frame of a transition).
  uint8_t presentEnabled = 1;
  int32_t score = 0;
  // 1 to 10: both the menu's starting level and the running game's level, so the next game
  // starts at the level the last one reached.
  int8_t level = 1;
};

extern SharedState shared;
