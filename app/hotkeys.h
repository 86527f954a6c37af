#pragma once
#include <cstdint>

void pollHotkeys();
// Clears every hotkey's held flag and the shared ESC flag (tests, a fresh start).
void resetHotkeyLatches();

void togglePause();
void cycleAnimation(uint8_t forward);
void cycleDifficulty();
void toggleSound();
void stepMusic(uint8_t forward);
// The music option one step, with its effect on the playlist: arriving at "None" stops the music;
// arriving at "Loop", or at "Next" by a backward step, restarts it with the next track.
void stepMusicOption(uint8_t forward);
void toggleDisplay();
void stepSkin(uint8_t forward);
void showHighScores();
void openWebPage();
// The window is closing while the name box is open: the result that qualified is entered
// anyway, under the name typed so far, or "Player" when none was typed.
void enterNameOnClose();
