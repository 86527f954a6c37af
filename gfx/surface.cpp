/*
 * Implements Surface, a buffer of 32-bit pixels that copies rectangles onto other Surfaces,
 * optionally with a colour key where a zero pixel is skipped. Every change of pixels moves a
 * version number on through changed(), and a 640 x 480 Surface given trackChanges also records
 * which tiles were drawn on. When a whole unkeyed background is copied onto such a frame, copyRect
 * first tries restoreTouchedTiles, which copies back only the tiles drawn since that same
 * background, at that same version, was last copied whole. takeChangedTiles then yields the runs
 * of tiles to present. Sizes outside 1 to 8192 are refused with the fatal report.
 */
#include "gfx/surface.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/report.h"
#include "platform/bitmap.h"
#include "skin/archive.h"

namespace {

// Larger than any picture a skin may hold (bitmaps stop at 4096 a side) and than the frame, small
// enough that width x height x 4 stays far inside size_t and int64 arithmetic.
constexpr int32_t kMaxSurfaceSide = 8192;
// A longer entry name is cut to this length before the bitmap is looked up.
constexpr size_t kMaxSourceName = 259;

// Source rectangle and destination position widened to 64 bits: callers trim rectangles with
// plain signed arithmetic, and an absurd value must give a refused copy, not an overflow.
struct Copy {
  int64_t x, y, left, top, right, bottom;
};

// There is no clipping here: an empty or inverted rectangle, or any part outside either Surface,
// refuses the whole copy; a 10-wide source drawn at x 635 on a 640-wide target fails since 645 >
// 640.
bool fits(const Copy& c, int32_t sourceWidth, int32_t sourceHeight, int32_t destWidth,
          int32_t destHeight) {
  if (c.left >= c.right || c.top >= c.bottom) return false;
  if (c.left < 0 || c.top < 0 || c.right > sourceWidth || c.bottom > sourceHeight) return false;
  if (c.x < 0 || c.y < 0) return false;
  return c.x + (c.right - c.left) <= destWidth && c.y + (c.bottom - c.top) <= destHeight;
}

// Shared by all Surfaces, so each version number is given out once; a tracker's base address
// together with a version then stands for one picture content.
uint64_t lastGeneration = 0;

}  // namespace

Surface::Surface(Surface&& other) noexcept {
  *this = std::move(other);
}

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this == &other) return *this;
  pixels_ = std::move(other.pixels_);
  // The tracker travels with the pixels, so the moved-to Surface keeps its record of touched
  // tiles.
  tracker_ = std::move(other.tracker_);
  width_ = other.width_;
  height_ = other.height_;
  colourKey_ = other.colourKey_;
  clip_ = other.clip_;
  sourceName_ = std::move(other.sourceName_);
  // Both get a new version: a frame that remembered either address as its background must not
  // take the other picture (or the empty one) for it.
  changed();
  // Destroy empties the moved-from Surface and gives it yet another version, after this one's.
  other.Destroy();
  return *this;
}

void Surface::changed() {
  generation_ = ++lastGeneration;
}

// A writable pointer counts as changing every pixel, since writes through it cannot be followed:
// the version moves on, and a tracked Surface marks all tiles and forgets its background.
uint32_t* Surface::pixels() {
  changed();
  if (tracker_) markAllChanged(*tracker_);
  return pixels_.data();
}

// Only a Surface of exactly 640 x 480 gets a tracker, any other size loses its tracker; the new
// tracker starts fully marked so the first present covers the whole frame.
void Surface::trackChanges() {
  tracker_.reset();
  if (width_ == ChangeTracker::kColumns * ChangeTracker::kTile &&
      height_ == ChangeTracker::kRows * ChangeTracker::kTile) {
    tracker_ = std::make_unique<ChangeTracker>();
    markAllChanged(*tracker_);
  }
}

// Each run of marked tiles in a row becomes one Rect and is cleared; marks in columns 3 to 5 of
// row 2 give left 96, top 64, right 192, bottom 96. False when there is no tracker.
bool Surface::takeChangedTiles(std::vector<Rect>& changedTiles) {
  changedTiles.clear();
  if (!tracker_) return false;
  constexpr int32_t tile = ChangeTracker::kTile;
  for (int32_t row = 0; row < ChangeTracker::kRows; ++row) {
    int32_t column = 0;
    while (column < ChangeTracker::kColumns) {
      auto at = [&](int32_t c) { return static_cast<size_t>(row * ChangeTracker::kColumns + c); };
      if (tracker_->sincePresent[at(column)] == 0) {
        ++column;
        continue;
      }
      const int32_t first = column;
      while (column < ChangeTracker::kColumns && tracker_->sincePresent[at(column)] != 0) {
        tracker_->sincePresent[at(column)] = 0;
        ++column;
      }
      changedTiles.push_back(Rect{first * tile, row * tile, column * tile, (row + 1) * tile});
    }
  }
  return true;
}

// The destination must have a tracker. This works only when this Surface, at its current version,
// was the last whole copy onto the destination; otherwise it returns false and copyRect copies the
// whole picture.
bool Surface::restoreTouchedTiles(Surface& destination) const {
  ChangeTracker& tracker = *destination.tracker_;
  if (tracker.base != this || tracker.baseGeneration != generation_) return false;
  constexpr int32_t tile = ChangeTracker::kTile;
  const auto pitch = static_cast<size_t>(width_);
  for (int32_t row = 0; row < ChangeTracker::kRows; ++row) {
    int32_t column = 0;
    while (column < ChangeTracker::kColumns) {
      auto at = [&](int32_t c) { return static_cast<size_t>(row * ChangeTracker::kColumns + c); };
      if (tracker.sinceBase[at(column)] == 0) {
        ++column;
        continue;
      }
      // Neighbouring tiles go as one run, so each line is one longer copy.
      const int32_t first = column;
      while (column < ChangeTracker::kColumns && tracker.sinceBase[at(column)] != 0) {
        tracker.sinceBase[at(column)] = 0;
        // A restored tile differs from what was last presented, so it is marked for the next
        // present.
        tracker.sincePresent[at(column)] = 1;
        ++column;
      }
      // One pitch serves both Surfaces because copyRect comes here only when their sizes are
      // equal.
      const size_t start =
          static_cast<size_t>(row * tile) * pitch + static_cast<size_t>(first * tile);
      const auto bytes = static_cast<size_t>((column - first) * tile) * sizeof(uint32_t);
      for (int32_t line = 0; line < tile; ++line) {
        const size_t offset = start + static_cast<size_t>(line) * pitch;
        std::memcpy(destination.pixels_.data() + offset, pixels_.data() + offset, bytes);
      }
    }
  }
  return true;
}

bool Surface::Create(int32_t width, int32_t height, bool colourKey) {
  // A blank picture has no source name.
  sourceName_.clear();
  return allocate(width, height, colourKey);
}

bool Surface::allocate(int32_t width, int32_t height, bool colourKey) {
  if (!takeSize(width, height, colourKey)) return false;
  // Every pixel starts at 0, which is also the key colour.
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
  return true;
}

// Size, key flag and a new version are taken even when the size is refused; the fatal report is
// raised here, so callers only pass on false.
bool Surface::takeSize(int32_t width, int32_t height, bool colourKey) {
  changed();
  tracker_.reset();
  colourKey_ = colourKey;
  width_ = width;
  height_ = height;
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) {
    pixels_.clear();
    debugTrace("Error CreateSurface\n");
    showFatalError("CreateSurface");
    return false;
  }
  return true;
}

bool Surface::Create(const char* entryName, bool colourKey) {
  sourceName_.assign(entryName ? entryName : "");
  if (sourceName_.size() > kMaxSourceName) sourceName_.resize(kMaxSourceName);
  platform::Bitmap bitmap;
  // When the bitmap cannot be loaded the Surface keeps its earlier size and pixels.
  if (!loadSkinBitmap(sourceName_.c_str(), bitmap)) return false;
  if (!takeSize(bitmap.width, bitmap.height, colourKey)) {
    debugTrace("Error Create(char* fn,bool key)\n");
    return false;
  }
  // The picture is the decoded one at its own size: its pixels are taken over, not copied, so a
  // skin load holds each picture once.
  if (bitmap.pixels.size() == static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
    pixels_ = std::move(bitmap.pixels);
  } else {
    // A decoded pixel count other than width x height gives a zero-filled picture of that size.
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u);
  }
  return true;
}

void Surface::Destroy() {
  // Swapping with an empty vector gives the memory back, which clear would keep.
  std::vector<uint32_t>().swap(pixels_);
  width_ = 0;
  height_ = 0;
  changed();
  tracker_.reset();
}

void Surface::assignPixels(int32_t width, int32_t height, std::vector<uint32_t> pixels) {
  // A size out of range, or a pixel count other than width x height, empties the Surface instead;
  // the key flag and clip stay as they were.
  if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Destroy();
    return;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  changed();
  tracker_.reset();
}

void Surface::SetClip(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // Only DrawClipped reads the clip; right and bottom are exclusive.
  clip_ = Rect{left, top, right, bottom};
}

void Surface::copyRect(Surface& destination, int64_t x, int64_t y, int64_t left, int64_t top,
                       int64_t right, int64_t bottom) const {
  const Copy c{x, y, left, top, right, bottom};
  // Nothing is drawn when either Surface is empty or the rectangle does not fit whole.
  if (empty() || destination.empty()) return;
  if (!fits(c, width_, height_, destination.width_, destination.height_)) return;
  const auto columns = static_cast<size_t>(right - left);
  const auto rows = static_cast<size_t>(bottom - top);
  ChangeTracker* tracker = destination.tracker_.get();
  bool becomesBase = false;
  if (tracker != nullptr) {
    // A copy becomes the new base only when an unkeyed picture of the destination's exact size
    // lands whole at 0, 0 on a different Surface.
    becomesBase = !colourKey_ && x == 0 && y == 0 && left == 0 && top == 0 &&
                  width_ == destination.width_ && height_ == destination.height_ &&
                  static_cast<int64_t>(columns) == width_ &&
                  static_cast<int64_t>(rows) == height_ && &destination != this;
    if (becomesBase && restoreTouchedTiles(destination)) {
      destination.changed();
      return;
    }
    // A base copy marks no tiles here; the tracker is reset as a whole after the copy.
    if (!becomesBase) markChanged(*tracker, x, y, right - left, bottom - top);
  }
  destination.changed();
  const auto sourcePitch = static_cast<size_t>(width_);
  const auto destPitch = static_cast<size_t>(destination.width_);
  const uint32_t* from =
      pixels_.data() + static_cast<size_t>(top) * sourcePitch + static_cast<size_t>(left);
  uint32_t* to =
      destination.pixels_.data() + static_cast<size_t>(y) * destPitch + static_cast<size_t>(x);
  for (size_t row = 0; row < rows; ++row, from += sourcePitch, to += destPitch) {
    if (!colourKey_) {
      // memmove lets the rows overlap when a Surface is drawn onto itself.
      std::memmove(to, from, columns * sizeof(uint32_t));
      continue;
    }
    // Written as a select rather than a conditional store so that the compiler can vectorise it.
    for (size_t column = 0; column < columns; ++column) {
      const uint32_t pixel = from[column];
      // A zero source pixel leaves the destination pixel as it was.
      to[column] = pixel != 0 ? pixel : to[column];
    }
  }
  if (becomesBase) {
    // Right after a whole base copy no tile differs from the base, but every tile differs from
    // what was last presented.
    tracker->sinceBase.fill(0);
    tracker->sincePresent.fill(1);
    tracker->base = this;
    tracker->baseGeneration = generation_;
  }
}

bool Surface::Draw(Surface& destination, int32_t x, int32_t y, int32_t left, int32_t top,
                   int32_t right, int32_t bottom) {
  copyRect(destination, x, y, left, top, right, bottom);
  // True even when copyRect refused the copy.
  return true;
}

void Surface::DrawClipped(Surface& destination, int32_t x, int32_t y, int32_t left, int32_t top,
                          int32_t right, int32_t bottom) {
  // With clip left 100, a 50-wide draw at x 80 from source left 0 gets l 20 and dx 100, leaving 30
  // columns.
  int64_t dx = x, dy = y, l = left, t = top, r = right, b = bottom;
  // Right before left and top before bottom, as the trimming always ran; the bottom test sees
  // the top already moved.
  if (dx + (r - l) > clip_.right) r = clip_.right - dx + l;
  if (dx < clip_.left) {
    l += clip_.left - dx;
    dx = clip_.left;
  }
  if (dy < clip_.top) {
    t += clip_.top - dy;
    dy = clip_.top;
  }
  if (dy + (b - t) > clip_.bottom) b = clip_.bottom - dy + t;
  copyRect(destination, dx, dy, l, t, r, b);
}

bool Surface::DrawStretched(Surface& destination, const Rect& destinationRect,
                            const Rect& sourceRect) {
  // Refused stretches return true as well.
  if (empty() || destination.empty()) return true;
  const Rect& d = destinationRect;
  const Rect& s = sourceRect;
  if (d.left >= d.right || d.top >= d.bottom || s.left >= s.right || s.top >= s.bottom) {
    return true;
  }
  if (s.left < 0 || s.top < 0 || s.right > width_ || s.bottom > height_) return true;
  if (d.left < 0 || d.top < 0 || d.right > destination.width_ || d.bottom > destination.height_) {
    return true;
  }
  destination.changed();
  if (destination.tracker_) {
    markChanged(*destination.tracker_, d.left, d.top, d.right - d.left, d.bottom - d.top);
  }
  const auto destWidth = static_cast<uint64_t>(d.right - d.left);
  const auto destHeight = static_cast<uint64_t>(d.bottom - d.top);
  const auto sourceWidth = static_cast<uint64_t>(s.right - s.left);
  const auto sourceHeight = static_cast<uint64_t>(s.bottom - s.top);
  // Nearest neighbour in 32.32 fixed point: no allocation per call, so the transition stays free
  // of the heap.
  const uint64_t stepX = (sourceWidth << 32) / destWidth;
  const uint64_t stepY = (sourceHeight << 32) / destHeight;
  const auto sourcePitch = static_cast<size_t>(width_);
  const auto destPitch = static_cast<size_t>(destination.width_);
  uint64_t fy = stepY / 2;
  for (uint64_t row = 0; row < destHeight; ++row, fy += stepY) {
    const auto sy = static_cast<size_t>(s.top) + static_cast<size_t>(fy >> 32);
    const uint32_t* from = pixels_.data() + sy * sourcePitch + static_cast<size_t>(s.left);
    uint32_t* to = destination.pixels_.data() +
                   (static_cast<size_t>(d.top) + static_cast<size_t>(row)) * destPitch +
                   static_cast<size_t>(d.left);
    // Equal widths with no key come down to a straight row copy.
    if (stepX == (uint64_t{1} << 32) && !colourKey_) {
      std::memmove(to, from, static_cast<size_t>(destWidth) * sizeof(uint32_t));
      continue;
    }
    uint64_t fx = stepX / 2;
    for (uint64_t column = 0; column < destWidth; ++column, fx += stepX) {
      const uint32_t pixel = from[fx >> 32];
      // With a key, zero source pixels are skipped just as in copyRect.
      if (!colourKey_ || pixel != 0) to[column] = pixel;
    }
  }
  return true;
}
