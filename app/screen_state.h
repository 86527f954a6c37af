#pragma once
#include <cstdint>

enum class ScreenState : uint8_t { Menu = 0, Play = 1, Pause = 2, HighScores = 3, EnterName = 4, Transition = 5 };

extern ScreenState screenState;
extern uint8_t presentEnabled;

void runFrame();
void switchState(ScreenState target);
void transitionFrame();
void pauseFrame();
