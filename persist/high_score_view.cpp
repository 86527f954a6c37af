/*
 * Defines drawHighScoreView with an empty body, so calls return immediately.
 */
#include "persist/high_score_view.h"

void drawHighScoreView() {}
