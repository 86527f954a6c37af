#pragma once
#include <array>
#include <cstdint>

// Which 32 x 32 tiles of the 640 x 480 frame were drawn on, counted two ways: since the frame
// last became a whole copy of its background picture, and since the last present. Every screen
// starts its frame by copying a whole background and then draws a few sprites on it, so
// restoring and presenting only the touched tiles saves two whole-frame copies a frame.
struct ChangeTracker {
  static constexpr int32_t kTile = 32;
  static constexpr int32_t kColumns = 640 / kTile;
  static constexpr int32_t kRows = 480 / kTile;
  std::array<uint8_t, kColumns * kRows> sinceBase{};
  std::array<uint8_t, kColumns * kRows> sincePresent{};
  // The picture last copied whole onto the frame, and its contents' version at that time.
  const void* base = nullptr;
  uint64_t baseGeneration = 0;
};

// Marks the tiles under a rectangle that lies inside the frame.
void markChanged(ChangeTracker& tracker, int64_t x, int64_t y, int64_t width, int64_t height);
// Everything changed, and no background is known any more.
void markAllChanged(ChangeTracker& tracker);
