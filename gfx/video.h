#pragma once
#include <cstdint>
#include <string>

#include "gfx/surface.h"

// The composed frame, and the picture last shown on the display.
extern Surface backBuffer;
extern Surface primarySurface;
// 1 = full screen, 0 = window. Stored by videoSetMode whatever its outcome.
extern uint8_t fullScreen;
// The area of primarySurface that holds the visible picture.
extern Rect windowRect;

bool videoInit();
bool videoSetMode(bool wantFullScreen);
void videoPresent();
// primarySurface brought up to date with the display; read the presented picture through this.
Surface& presentedPicture();
void updateWindowRect();
void videoShutdown();

// Diagnostic sink; discards its text unless a sink is installed (tests, debugging).
void debugTrace(const char* line);
using TraceSink = void (*)(const char* line);
void setTraceSink(TraceSink sink);
