#pragma once
#include <cstdint>
#include <vector>

#include "platform/frame_scaler.h"
#include "platform/video_output.h"

namespace platform {

// The frame as a picture of width x height by sharp-bilinear: every frame pixel first a
// factor x factor block (a whole factor at least as large as the picture), that then sampled
// linearly down to the picture's size. Each frame pixel comes out the same size within one
// blended pixel at its edges. Done in software, and only where the frame changed: as a second
// pass of a software renderer it would cost several times the rest of the frame.
class SharpBilinear {
 public:
  SharpBilinear() = default;
  SharpBilinear(int width, int height, int factor);

  int width() const { return static_cast<int>(columns_.size()); }
  int height() const { return static_cast<int>(rows_.size()); }

  // The part of the picture that the frame's area shows in.
  FrameRect pictureOf(FrameRect area) const;
  // Draws that part into the target, which holds the whole picture from its top-left corner
  // (pitch in pixels), and returns it.
  FrameRect draw(const uint32_t* frame, int framePitch, FrameRect area,
                 const PixelTarget& target) const;

 private:
  // One output pixel along an axis: the frame pixels it blends and how much of the second, of
  // 256.
  struct Tap {
    int16_t first = 0;
    int16_t second = 0;
    uint16_t weight = 0;
  };
  static std::vector<Tap> taps(int size, int frameSize, int factor);
  static void span(const std::vector<Tap>& taps, int from, int to, int& first, int& end);

  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
};

}  // namespace platform
