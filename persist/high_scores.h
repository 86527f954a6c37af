#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "persist/name_entry.h"

struct HighScoreEntry {
  std::array<char, 16> name{};  // NUL-terminated; ends after 16 bytes when it has no terminator
  uint8_t level = 0;
  int32_t score = 0;
  std::array<uint8_t, 3> reserved{};  // belongs to the file slot, written back unchanged
};

using HighScoreTable = std::array<HighScoreEntry, 10>;

// The ten-best table being shown or changed, and the name the player types into it.
struct ScoreTables {
  HighScoreTable highScores{};
  // The index of the entry inserted last; 0 after every load.
  uint8_t markedRow = 0;
  // Starts in the reset state, so a character arriving before the first game has a cursor to
  // take.
  NameBuffer nameBuffer{{kNameCursor}, 1};
};

extern ScoreTables scoreTables;

// "Scores/VESt.hs" ... "Scores/VHSt.hs" in the player's folder (see playerFilePath); nullptr for a
// difficulty above 3.
const char* highScoreFileName(uint8_t difficultyValue);
// Characters of the entry's name: up to its terminator, at most 16. The bytes may be anything a
// damaged file held.
size_t highScoreNameLength(const HighScoreEntry& entry);

void resetHighScores();
void sortHighScores();
// Works on ScoreTables::highScores. typedName is the name-entry text: the typed characters followed
// by the cursor, which is dropped.
void insertHighScore(int32_t newScore, uint8_t newLevel, const char* typedName);
void loadHighScores();
bool highScoreQualifies();
void saveNewHighScore();
