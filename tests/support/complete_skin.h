#pragma once
#include <filesystem>
#include <vector>

#include "support/zip_builder.h"

// Every entry a skin archive holds: Skin.ini (cells of `cellSize`), the twelve pictures (small,
// one colour each), both width lists and the four sound effects (a few milliseconds of silence).
std::vector<ZipItem> completeSkinItems(int cellSize = 20);
// Writes such an archive, for example "Skins/Jungle.zip" in a test's working folder.
bool writeCompleteSkin(const std::filesystem::path& archive, int cellSize = 20);
