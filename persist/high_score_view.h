/*
 * Declares drawHighScoreView, the function defined in persist/high_score_view.cpp.
 */
#pragma once

void drawHighScoreView();
