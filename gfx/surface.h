#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/change_tracker.h"

// Left, top, right, bottom; right and bottom exclusive.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// An off-screen 32-bit picture. Every piece of drawing in the game is one of the three copies
// from a source Surface (the object whose method is called) onto a destination Surface.
class Surface {
 public:
  Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  // Hands the picture over and leaves the source empty.
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;

  // Size form: a blank picture; clears the source name.
  bool Create(int32_t width, int32_t height, bool colourKey);
  // File form: the skin entry's picture (current skin, then the fall-back skin).
  bool Create(const char* entryName, bool colourKey);
  void Destroy();

  // Keyed when the colour key is set. Draws nothing unless the source rectangle lies inside this
  // Surface and, placed at (x, y), inside the destination.
  bool Draw(Surface& destination, int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
            int32_t bottom);
  // Cuts the destination rectangle to this Surface's clip rectangle first.
  void DrawClipped(Surface& destination, int32_t x, int32_t y, int32_t left, int32_t top,
                   int32_t right, int32_t bottom);
  bool DrawStretched(Surface& destination, const Rect& destinationRect, const Rect& sourceRect);
  void SetClip(int32_t left, int32_t top, int32_t right, int32_t bottom);

  bool empty() const { return pixels_.empty(); }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  bool colourKey() const { return colourKey_; }
  const Rect& clip() const { return clip_; }
  const std::string& sourceName() const { return sourceName_; }
  // Writing through this pointer is not seen by the change tracking, so asking for it counts as
  // a change of every pixel; read through the const form.
  uint32_t* pixels();
  const uint32_t* pixels() const { return pixels_.data(); }
  // The frame (640 x 480 only) remembers which tiles it was drawn on; see ChangeTracker.
  void trackChanges();
  // The tiles changed since the last call, as runs along each tile row. False when nothing is
  // tracked: then the whole picture counts as changed.
  bool takeChangedTiles(std::vector<Rect>& changed);
  // Fills a picture directly (tests, fixtures, the present snapshot).
  void assignPixels(int32_t width, int32_t height, std::vector<uint32_t> pixels);

 private:
  bool allocate(int32_t width, int32_t height, bool colourKey);
  // The size and key without pixels; false (after the fatal box) for a size no picture has.
  bool takeSize(int32_t width, int32_t height, bool colourKey);
  // The one copy behind Draw and DrawClipped: refuses anything that does not fit both pictures.
  void copyRect(Surface& destination, int64_t x, int64_t y, int64_t left, int64_t top,
                int64_t right, int64_t bottom) const;

  void changed();
  // A whole copy of the tracked frame's background onto it again: only the touched tiles.
  bool restoreTouchedTiles(Surface& destination) const;

  std::vector<uint32_t> pixels_;
  // Bumped at every change of the pixels, unique across all Surfaces.
  uint64_t generation_ = 0;
  std::unique_ptr<ChangeTracker> tracker_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  bool colourKey_ = false;
  Rect clip_{0, 0, 640, 480};
  std::string sourceName_;
};
