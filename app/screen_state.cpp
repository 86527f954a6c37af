#include "app/screen_state.h"

ScreenState screenState = ScreenState::Menu;
uint8_t presentEnabled = 1;
void runFrame() {}
void switchState(ScreenState) {}
void transitionFrame() {}
void pauseFrame() {}
