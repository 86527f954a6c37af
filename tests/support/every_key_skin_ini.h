#pragma once
#include <string>

// A Skin.ini that gives every key the game reads one of two texts: sizes, widths, heights, frame
// counts, steps and [Block] Animation get `sizeValue`, positions get `positionValue`.
std::string everyKeySkinIni(const std::string& sizeValue, const std::string& positionValue);
