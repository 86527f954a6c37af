#include <algorithm>
#include <limits>

#include "core/shared_state.h"
#include "core/step_timer.h"
#include "game/matching.h"
#include "game/rules.h"
#include "gfx/font.h"
#include "persist/high_scores.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"

void scoreStep() {
  const uint32_t now = platform::tickCount();
  GameRules& r = rules;
  while (r.pointsWaiting > 0 && stepDue(r.scoreCounter.lastTick, now, kScoreCountInterval)) {
    // In play the counter shows five digits and the count-up never passes them. Once the game
    // is over the result may already be past them, and what still counts up behind the name
    // box is part of the result that is saved.
    const bool gameOver = shared.screenState == ScreenState::EnterName;
    if ((shared.score < kMaxShownScore || gameOver) &&
        shared.score < std::numeric_limits<int32_t>::max()) {
      ++shared.score;
    }
    --r.pointsWaiting;
  }
  drawNumber(skinLayout.levelX, skinLayout.levelY, shared.level);
  drawNumber(skinLayout.scoreX, skinLayout.scoreY, shared.score);
  drawNumber(skinLayout.linesX, skinLayout.linesY, r.linesToLevel);
  if (r.linesToLevel < 1) {
    shared.level = static_cast<int8_t>(std::min(shared.level + 1, 10));
    r.linesToLevel += 50;
  }
}

void endGame() {
  // The final result gets every waiting point at once, past the five-digit limit if need be.
  const int64_t total = static_cast<int64_t>(shared.score) + rules.pointsWaiting;
  shared.score =
      static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
  rules.pointsWaiting = 0;
  shared.screenState = highScoreQualifies() ? ScreenState::EnterName : ScreenState::HighScores;
}
