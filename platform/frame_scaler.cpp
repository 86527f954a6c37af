#include "platform/frame_scaler.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

size_t at(int x, int y, int pitch) {
  return static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x);
}

void fillRect(const PixelTarget& target, int left, int top, int right, int bottom,
              uint32_t colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, target.width);
  bottom = std::min(bottom, target.height);
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) {
    std::fill_n(target.pixels + at(left, y, target.pitch), right - left, colour);
  }
}

// Each of count pixels repeated factor times. The common factors get loops of their own that the
// compiler turns into a few vector shuffles per pixel group.
void widenRow(const uint32_t* from, int count, int factor, uint32_t* to) {
  switch (factor) {
    case 1:
      std::memcpy(to, from, static_cast<size_t>(count) * 4);
      return;
    case 2:
      for (int i = 0; i < count; ++i) {
        to[2 * i] = from[i];
        to[2 * i + 1] = from[i];
      }
      return;
    case 3:
      for (int i = 0; i < count; ++i) {
        to[3 * i] = from[i];
        to[3 * i + 1] = from[i];
        to[3 * i + 2] = from[i];
      }
      return;
    default:
      for (int i = 0; i < count; ++i) {
        std::fill_n(to + static_cast<size_t>(i) * static_cast<size_t>(factor), factor, from[i]);
      }
  }
}

// Calls found(y, first, last) for each row of the area that differs from `shown`, with the span
// from its first to its last differing pixel, after copying that span into `shown`.
template <typename Found>
void forEachDifference(const uint32_t* frame, int framePitch, uint32_t* shown, FrameRect area,
                       Found found) {
  const int fromX = std::max(area.x, 0);
  const int fromY = std::max(area.y, 0);
  const int toX = std::min(area.x + area.w, kFrameWidth);
  const int toY = std::min(area.y + area.h, kFrameHeight);
  if (fromX >= toX) return;
  for (int y = fromY; y < toY; ++y) {
    const uint32_t* now = frame + at(0, y, framePitch);
    uint32_t* before = shown + at(0, y, kFrameWidth);
    // Most rows have not changed at all, and the library's compare is many times faster than a
    // loop over pixels.
    if (std::memcmp(now + fromX, before + fromX, static_cast<size_t>(toX - fromX) * 4) == 0) {
      continue;
    }
    int first = fromX;
    while (now[first] == before[first]) ++first;
    int last = toX - 1;
    while (now[last] == before[last]) --last;
    std::memcpy(before + first, now + first, static_cast<size_t>(last + 1 - first) * 4);
    found(y, first, last);
  }
}

// The smallest rectangle around the ones added.
class Bounds {
 public:
  void add(const FrameRect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    if (empty_) {
      left_ = r.x;
      top_ = r.y;
      right_ = r.x + r.w;
      bottom_ = r.y + r.h;
      empty_ = false;
      return;
    }
    left_ = std::min(left_, r.x);
    top_ = std::min(top_, r.y);
    right_ = std::max(right_, r.x + r.w);
    bottom_ = std::max(bottom_, r.y + r.h);
  }
  FrameRect rect() const {
    return empty_ ? FrameRect{} : FrameRect{left_, top_, right_ - left_, bottom_ - top_};
  }

 private:
  bool empty_ = true;
  int left_ = 0;
  int top_ = 0;
  int right_ = 0;
  int bottom_ = 0;
};

}  // namespace

FrameRect scaleFramePart(const uint32_t* frame, int framePitch, FrameRect area, int factor,
                         int left, int top, const PixelTarget& target) {
  if (frame == nullptr || target.pixels == nullptr || factor < 1) return FrameRect{};
  // The frame's part that is asked for, then the part of that which lands in the target.
  int fromX = std::max(area.x, 0);
  int fromY = std::max(area.y, 0);
  int toX = std::min(area.x + area.w, kFrameWidth);
  int toY = std::min(area.y + area.h, kFrameHeight);
  if (left < 0) fromX = std::max(fromX, -left / factor);
  if (top < 0) fromY = std::max(fromY, -top / factor);
  toX = std::min(toX, (target.width - left + factor - 1) / factor);
  toY = std::min(toY, (target.height - top + factor - 1) / factor);
  if (fromX >= toX || fromY >= toY) return FrameRect{};
  // In target pixels; the last block in each direction may be cut by the target's edge.
  const int outLeft = std::max(left + fromX * factor, 0);
  const int outTop = std::max(top + fromY * factor, 0);
  const int outRight = std::min(left + toX * factor, target.width);
  const int outBottom = std::min(top + toY * factor, target.height);
  const int outWidth = outRight - outLeft;
  // Blocks cut by the target's left or right edge take the slow way; the rest are whole.
  const bool wholeBlocks = outLeft == left + fromX * factor && outRight == left + toX * factor;
  for (int y = fromY; y < toY; ++y) {
    const uint32_t* source = frame + at(fromX, y, framePitch);
    const int firstRow = std::max(top + y * factor, outTop);
    const int endRow = std::min(top + (y + 1) * factor, outBottom);
    uint32_t* row = target.pixels + at(outLeft, firstRow, target.pitch);
    if (wholeBlocks) {
      widenRow(source, toX - fromX, factor, row);
    } else {
      int x = outLeft;
      for (int column = fromX; column < toX && x < outRight; ++column) {
        const int blockEnd = std::min(left + (column + 1) * factor, outRight);
        std::fill(row + (x - outLeft), row + (blockEnd - outLeft), source[column - fromX]);
        x = blockEnd;
      }
    }
    // One scaled row, copied down to the other rows of its blocks.
    for (int copy = firstRow + 1; copy < endRow; ++copy) {
      std::memcpy(target.pixels + at(outLeft, copy, target.pitch), row,
                  static_cast<size_t>(outWidth) * 4);
    }
  }
  return FrameRect{outLeft, outTop, outWidth, outBottom - outTop};
}

FrameRect scaleFrameChanges(const uint32_t* frame, int framePitch, uint32_t* shown, FrameRect area,
                            int factor, int left, int top, const PixelTarget& target) {
  if (frame == nullptr || shown == nullptr) return FrameRect{};
  Bounds bounds;
  forEachDifference(frame, framePitch, shown, area, [&](int y, int first, int last) {
    bounds.add(scaleFramePart(frame, framePitch, FrameRect{first, y, last + 1 - first, 1}, factor,
                              left, top, target));
  });
  return bounds.rect();
}

FrameRect takeDifferences(const uint32_t* frame, int framePitch, uint32_t* shown, FrameRect area) {
  if (frame == nullptr || shown == nullptr) return FrameRect{};
  Bounds bounds;
  forEachDifference(frame, framePitch, shown, area, [&](int y, int first, int last) {
    bounds.add(FrameRect{first, y, last + 1 - first, 1});
  });
  return bounds.rect();
}

void fillAround(const PixelTarget& target, FrameRect picture, uint32_t colour) {
  if (target.pixels == nullptr) return;
  const int right = picture.x + picture.w;
  const int bottom = picture.y + picture.h;
  fillRect(target, 0, 0, target.width, picture.y, colour);
  fillRect(target, 0, bottom, target.width, target.height, colour);
  fillRect(target, 0, picture.y, picture.x, bottom, colour);
  fillRect(target, right, picture.y, target.width, bottom, colour);
}

bool readScaledFrame(const PixelTarget& target, int factor, int left, int top, uint32_t* pixels,
                     int pitch) {
  if (target.pixels == nullptr || pixels == nullptr || factor < 1 || left < 0 || top < 0 ||
      left + kFrameWidth * factor > target.width || top + kFrameHeight * factor > target.height) {
    return false;
  }
  for (int y = 0; y < kFrameHeight; ++y) {
    const uint32_t* row = target.pixels + at(left, top + y * factor, target.pitch);
    uint32_t* out = pixels + at(0, y, pitch);
    if (factor == 1) {
      std::memcpy(out, row, kFrameWidth * 4);
    } else {
      for (int x = 0; x < kFrameWidth; ++x) out[x] = row[static_cast<size_t>(x) * factor];
    }
  }
  return true;
}

}  // namespace platform
