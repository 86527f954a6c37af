/*
 * Keeps the high-score table for the current difficulty in scoreTables, which is registered as a
 * state record. loadHighScores resets the table to its defaults and then overwrites it from the
 * difficulty's file when that file is whole. highScoreQualifies and saveNewHighScore each reload
 * from disk before acting, so the file, not the table held in memory, decides. saveNewHighScore
 * inserts the finished game with the typed name and replaces the file.
 */
#include "persist/high_scores.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/shared_state.h"
#include "core/state_records.h"
#include "persist/high_score_file.h"
#include "persist/name_entry.h"
#include "persist/player_files.h"
#include "persist/settings.h"
#include "platform/files.h"

ScoreTables scoreTables;

namespace {

RegisteredRecord<ScoreTables> registration{scoreTables};

constexpr const char* kScoresFolder = "Scores";

void exchangeResults(HighScoreEntry& a, HighScoreEntry& b) {
  // The reserved bytes belong to the slot in the file, so they stay where they are.
  std::swap(a.name, b.name);
  std::swap(a.level, b.level);
  std::swap(a.score, b.score);
}

void takeResult(HighScoreEntry& to, const HighScoreEntry& from) {
  to.name = from.name;
  to.level = from.level;
  to.score = from.score;
}

}  // namespace

const char* highScoreFileName(uint8_t difficultyValue) {
  static const char* const names[] = {"Scores/VESt.hs", "Scores/ESt.hs", "Scores/HSt.hs",
                                      "Scores/VHSt.hs"};
  // Difficulties 0 to 3 have files; any other value gives nullptr, which loading and saving treat
  // as having no file.
  return difficultyValue < 4 ? names[difficultyValue] : nullptr;
}

size_t highScoreNameLength(const HighScoreEntry& entry) {
  // A name may fill its whole field without a terminator, so the length is bounded by the field
  // size.
  return strnlen(entry.name.data(), entry.name.size());
}

void resetHighScores() {
  scoreTables.markedRow = 0;
  HighScoreTable& highScores = scoreTables.highScores;
  for (size_t i = 0; i < highScores.size(); ++i) {
    HighScoreEntry& entry = highScores[i];
    entry = HighScoreEntry{};
    std::memcpy(entry.name.data(), "Marrowdene", 10);
    entry.level = 1;
    // The defaults descend by 100 from 1000: 1000, 900, 800, and so on.
    entry.score = 1000 - 100 * static_cast<int32_t>(i);
  }
}

void sortHighScores() {
  HighScoreTable& highScores = scoreTables.highScores;
  // This exchange scheme, run exactly so, decides where equal scores end up; keep it as it is.
  for (size_t i = 0; i < highScores.size(); ++i) {
    for (size_t j = 0; j < highScores.size(); ++j) {
      // Every pair is compared, and rows are swapped when row i beats row j. For example, 1, 3, 2
      // becomes 3, 1, 2 at i = 1 and then 3, 2, 1 at i = 2, highest first.
      if (highScores[i].score > highScores[j].score) exchangeResults(highScores[i], highScores[j]);
    }
  }
}

void insertHighScore(int32_t newScore, uint8_t newLevel, const char* typedName) {
  HighScoreTable& highScores = scoreTables.highScores;
  sortHighScores();
  size_t slot = 0;
  while (slot < highScores.size() && newScore < highScores[slot].score) ++slot;
  // A score below every row leaves both the table and markedRow unchanged.
  if (slot == highScores.size()) return;
  scoreTables.markedRow = static_cast<uint8_t>(slot);
  // The rows below the slot move down one and the last row is dropped; each row's reserved bytes
  // stay with its slot.
  for (size_t k = highScores.size() - 1; k > slot; --k)
    takeResult(highScores[k], highScores[k - 1]);
  HighScoreEntry& entry = highScores[slot];
  entry.name.fill('\0');
  const size_t length = strnlen(typedName, entry.name.size());
  std::memcpy(entry.name.data(), typedName, length);
  // The name-entry text ends in its cursor "_".
  if (length > 0) entry.name[length - 1] = '\0';
  entry.score = newScore;
  entry.level = newLevel;
}

void loadHighScores() {
  resetHighScores();
  const char* path = highScoreFileName(settings.difficulty);
  // Without a file for this difficulty, or without player files, the defaults set above stay.
  if (path == nullptr || !playerFiles.available) return;
  HighScoreFileBytes bytes{};
  // A short file cannot be told apart from a torn write, so it counts as no file at all.
  if (!readFileRecord(playerFilePath(path).c_str(), bytes.data(), bytes.size())) return;
  scoreTables.highScores = decodeHighScores(bytes);
}

bool highScoreQualifies() {
  loadHighScores();
  sortHighScores();
  const HighScoreTable& highScores = scoreTables.highScores;
  return std::any_of(highScores.begin(), highScores.end(),
                     [](const HighScoreEntry& entry) { return shared.score >= entry.score; });
}

void saveNewHighScore() {
  loadHighScores();
  insertHighScore(shared.score, static_cast<uint8_t>(shared.level),
                  scoreTables.nameBuffer.text.data());
  const char* path = highScoreFileName(settings.difficulty);
  if (path == nullptr || !playerFiles.available) return;
  std::error_code ignored;
  // An existing folder or a failure to create one is ignored, and the write is attempted anyway.
  std::filesystem::create_directory(playerFilePath(kScoresFolder), ignored);
  const HighScoreFileBytes bytes = encodeHighScores(scoreTables.highScores);
  platform::replaceFile(playerFilePath(path), bytes.data(), bytes.size());
}
