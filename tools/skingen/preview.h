#pragma once
#include <string>

#include "theme.h"

// Mock screens (play, menu, high scores, pause, name entry) as PNG files, for judging the art.
bool writePreviews(const Theme& theme, const std::string& folder);
