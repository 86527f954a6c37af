#pragma once
#include <string>

#include "theme.h"
#include "writers.h"

// The desktop icon: a falling column of three cells of the game's first three colours, each with
// its symbol, over a rounded well in the theme's colours; size x size pixels with transparency.
Bytes makeIconPng(const Theme& theme, int size);

// The sizes the desktop's hicolor theme looks for.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// FOLDER/<size>x<size>/apps/<name>.png for every size; false when one cannot be written.
bool writeIcons(const Theme& theme, const std::string& folder, const std::string& name);
