#pragma once

// The ten-best table of the current difficulty, with the row entered last highlighted.
void drawHighScoreView();
// The name box over the play screen, with the name typed so far and its cursor.
void drawNameEntry();
