#include "persist/high_scores.h"

HighScoreTable highScores;
uint8_t markedRow = 0;
const char* highScoreFileName(uint8_t) { return nullptr; }
void resetHighScores() {}
void sortHighScores() {}
void insertHighScore(int32_t, uint8_t, const char*) {}
void loadHighScores() {}
bool highScoreQualifies() { return false; }
void saveNewHighScore() {}
