#pragma once
#include <array>
#include <cstdint>

struct HighScoreEntry {
  std::array<char, 16> name{};  // NUL-terminated; ends after 16 bytes when it has no terminator
  uint8_t level = 0;
  int32_t score = 0;
  std::array<uint8_t, 3> reserved{};  // belongs to the file slot, written back unchanged
};

using HighScoreTable = std::array<HighScoreEntry, 10>;

extern HighScoreTable highScores;
// The index of the entry inserted last; 0 after every load.
extern uint8_t markedRow;

// "Scores/VESt.hs" ... "Scores/VHSt.hs"; nullptr for a difficulty above 3.
const char* highScoreFileName(uint8_t difficultyValue);

void resetHighScores();
void sortHighScores();
void insertHighScore(int32_t newScore, uint8_t newLevel, const char* nameBuffer);
void loadHighScores();
bool highScoreQualifies();
void saveNewHighScore();
