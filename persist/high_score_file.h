#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "persist/high_scores.h"

constexpr size_t kHighScoreEntryBytes = 24;
constexpr size_t kHighScoreFileBytes = 240;
using HighScoreFileBytes = std::array<uint8_t, kHighScoreFileBytes>;

// The on-disk form: name bytes complemented, level ^ 0x36, three reserved bytes as they are,
// score ^ 0x829860A1 little-endian. The transformation is its own inverse.
HighScoreFileBytes encodeHighScores(const HighScoreTable& table);
HighScoreTable decodeHighScores(const HighScoreFileBytes& bytes);

// True only when the file exists and holds at least size bytes; the first size are read.
bool readFileRecord(const char* path, uint8_t* data, size_t size);
