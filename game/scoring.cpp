#include <algorithm>
#include <limits>

#include "app/screen_state.h"
#include "game/matching.h"
#include "gfx/font.h"
#include "persist/high_scores.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"

int32_t score = 0;
int32_t pointsWaiting = 0;
int32_t linesToLevel = 50;
ScoreCounter scoreCounter;

void scoreStep() {
  const uint32_t now = platform::tickCount();
  if (pointsWaiting > 0 && now - scoreCounter.lastTick > kScoreCountInterval) {
    scoreCounter.lastTick = now;
    // The counter shows five digits; the count-up never passes them.
    score = score >= kMaxShownScore ? kMaxShownScore : score + 1;
    --pointsWaiting;
  }
  drawNumber(skinLayout.levelX, skinLayout.levelY, level);
  drawNumber(skinLayout.scoreX, skinLayout.scoreY, score);
  drawNumber(skinLayout.linesX, skinLayout.linesY, linesToLevel);
  if (linesToLevel < 1) {
    level = static_cast<int8_t>(std::min(level + 1, 10));
    linesToLevel += 50;
  }
}

void endGame() {
  // The final result gets every waiting point at once, past the five-digit limit if need be.
  const int64_t total = static_cast<int64_t>(score) + pointsWaiting;
  score = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
  pointsWaiting = 0;
  screenState = highScoreQualifies() ? ScreenState::EnterName : ScreenState::HighScores;
}
