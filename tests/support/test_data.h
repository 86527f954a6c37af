#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// Files kept with the tests (tests/<folder>/data/...), by their path below tests/.
std::filesystem::path testDataPath(const std::filesystem::path& relative);
// The whole file; empty when it cannot be read.
std::vector<uint8_t> readTestData(const std::filesystem::path& relative);
