#include "app/hotkeys.h"

void pollHotkeys() {}
void togglePause() {}
void cycleAnimation(uint8_t) {}
void cycleDifficulty() {}
void toggleSound() {}
void stepMusic(uint8_t) {}
void toggleDisplay() {}
void stepSkin(uint8_t) {}
void showHighScores() {}
