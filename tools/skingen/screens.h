#pragma once
#include "canvas.h"
#include "theme.h"

// The big pictures of a skin. Overlays come back as canvases with coverage, so the caller can
// blend their soft edges with the exact background they will be drawn over.
Canvas makePlayBackground(const Theme& theme);
Canvas makeMenuBackground(const Theme& theme);
Canvas makeMenuTitle(const Theme& theme);       // drawn at the menu title position
Canvas makePausePicture(const Theme& theme);    // drawn at the pause position
Canvas makeHighScoreTitle(const Theme& theme);  // 640 x 480, drawn at (0, 0)
Canvas makeNameBox(const Theme& theme);         // drawn at the name-entry position
