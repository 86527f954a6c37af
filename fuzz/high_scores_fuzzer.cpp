// The ".hs" ten-best tables: a file read as the game reads it, shown in the high-score view with
// its marked row, a new score entered by name, saved and read back.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/shared_state.h"
#include "frontend/high_score_screens.h"
#include "persist/high_score_file.h"
#include "persist/high_scores.h"
#include "persist/name_entry.h"
#include "persist/settings.h"
#include "support/fuzz_sandbox.h"
#include "support/fuzz_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSandbox sandbox;
  static const bool screen = (installFuzzScreen(), true);
  (void)screen;
  // The first byte picks the table, the rest is its file.
  if (size == 0) return 0;
  settings.difficulty = data[0] & 3;
  const char* path = highScoreFileName(settings.difficulty);
  writeFuzzFile(path, data + 1, size - 1);

  loadHighScores();
  drawHighScoreView();
  // The score just below the worst one read, so it may or may not make the table.
  shared.score = scoreTables.highScores[9].score;
  shared.level = 7;
  const bool qualifies = highScoreQualifies();
  resetNameEntry();
  for (char c : {'Q', 'u', 'a', 'r', 'v', 'e', 'n', 't'}) nameEntryAddChar(static_cast<uint8_t>(c));
  drawNameEntry();
  if (qualifies) saveNewHighScore();
  drawHighScoreView();

  HighScoreFileBytes bytes{};
  if (!readFileRecord(path, bytes.data(), bytes.size())) return 0;
  const HighScoreTable table = decodeHighScores(bytes);
  if (qualifies) {
    for (size_t i = 1; i < table.size(); ++i) {
      fuzzCheck(table[i - 1].score >= table[i].score, "a saved table out of order");
    }
  }
  return 0;
}
