#pragma once
#include <cstdint>

void pollHotkeys();

void togglePause();
void cycleAnimation(uint8_t forward);
void cycleDifficulty();
void toggleSound();
void stepMusic(uint8_t forward);
void toggleDisplay();
void stepSkin(uint8_t forward);
void showHighScores();
void openWebPage();
