#include "platform/sharp_bilinear.h"

#include <algorithm>

namespace platform {
namespace {

// Both colours' channels at once: red and blue in one product, green in another.
uint32_t blend(uint32_t a, uint32_t b, uint32_t weight) {
  const uint32_t keep = 256 - weight;
  const uint32_t redBlue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const uint32_t green = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
  return redBlue | green;
}

}  // namespace

SharpBilinear::SharpBilinear(int width, int height, int factor)
    : columns_(taps(width, kFrameWidth, std::max(factor, 1))),
      rows_(taps(height, kFrameHeight, std::max(factor, 1))) {}

// The centre of output pixel i lies at (i + 1/2) * blocks / size in the blocks' picture, which
// has frameSize * factor pixels; linear sampling there blends the two block pixels around it.
std::vector<SharpBilinear::Tap> SharpBilinear::taps(int size, int frameSize, int factor) {
  std::vector<Tap> result(static_cast<size_t>(std::max(size, 0)));
  const int64_t blocks = int64_t{frameSize} * factor;
  const int64_t twice = 2 * int64_t{size};
  for (int i = 0; i < size; ++i) {
    // The sample's position less half a pixel, times 2 * size; never below 0 while the blocks'
    // picture is at least as large as the output, and clamped when it is not.
    const int64_t position = std::max<int64_t>((2 * int64_t{i} + 1) * blocks - size, 0);
    const int64_t left = std::min(position / twice, blocks - 1);
    const int64_t right = std::min(left + 1, blocks - 1);
    Tap& tap = result[static_cast<size_t>(i)];
    tap.first = static_cast<int16_t>(left / factor);
    tap.second = static_cast<int16_t>(right / factor);
    if (tap.first != tap.second) {
      tap.weight = static_cast<uint16_t>(((position % twice) * 256 + twice / 2) / twice);
    }
  }
  return result;
}

// The output pixels [first, end) that blend any of the frame pixels [from, to).
void SharpBilinear::span(const std::vector<Tap>& taps, int from, int to, int& first, int& end) {
  first =
      static_cast<int>(std::partition_point(taps.begin(), taps.end(),
                                            [from](const Tap& tap) { return tap.second < from; }) -
                       taps.begin());
  end = static_cast<int>(std::partition_point(taps.begin(), taps.end(),
                                              [to](const Tap& tap) { return tap.first < to; }) -
                         taps.begin());
}

FrameRect SharpBilinear::pictureOf(FrameRect area) const {
  const int fromX = std::max(area.x, 0);
  const int fromY = std::max(area.y, 0);
  const int toX = std::min(area.x + area.w, kFrameWidth);
  const int toY = std::min(area.y + area.h, kFrameHeight);
  if (fromX >= toX || fromY >= toY) return FrameRect{};
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  span(columns_, fromX, toX, left, right);
  span(rows_, fromY, toY, top, bottom);
  if (left >= right || top >= bottom) return FrameRect{};
  return FrameRect{left, top, right - left, bottom - top};
}

FrameRect SharpBilinear::draw(const uint32_t* frame, int framePitch, FrameRect area,
                              const PixelTarget& target) const {
  FrameRect part = pictureOf(area);
  if (frame == nullptr || target.pixels == nullptr) return FrameRect{};
  part.w = std::min(part.x + part.w, target.width) - part.x;
  part.h = std::min(part.y + part.h, target.height) - part.y;
  if (part.w <= 0 || part.h <= 0) return FrameRect{};
  const auto pitch = static_cast<size_t>(framePitch);
  for (int y = part.y; y < part.y + part.h; ++y) {
    const Tap& row = rows_[static_cast<size_t>(y)];
    const uint32_t* upper = frame + static_cast<size_t>(row.first) * pitch;
    const uint32_t* lower = frame + static_cast<size_t>(row.second) * pitch;
    uint32_t* out = target.pixels + static_cast<size_t>(y) * static_cast<size_t>(target.pitch);
    for (int x = part.x; x < part.x + part.w; ++x) {
      const Tap& column = columns_[static_cast<size_t>(x)];
      uint32_t pixel = upper[column.first];
      if (column.weight != 0) pixel = blend(pixel, upper[column.second], column.weight);
      if (row.weight != 0) {
        uint32_t below = lower[column.first];
        if (column.weight != 0) below = blend(below, lower[column.second], column.weight);
        pixel = blend(pixel, below, row.weight);
      }
      out[x] = pixel & 0xFFFFFFu;
    }
  }
  return part;
}

}  // namespace platform
