#pragma once
#include <cstdint>

#include "platform/video_output.h"

namespace platform {

// 32-bit pixels in the frame's own order; pitch in pixels.
struct PixelTarget {
  uint32_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
};

// Draws the part `area` of the frame (pitch in pixels) into the target, every pixel as a
// factor x factor block, with the frame's top-left corner at (left, top) of the target. Whatever
// falls outside the target is cut off. Returns the target's rectangle that was drawn (empty when
// none was).
FrameRect scaleFramePart(const uint32_t* frame, int framePitch, FrameRect area, int factor,
                         int left, int top, const PixelTarget& target);

// Like scaleFramePart, for a target that shows `shown` (a 640 x 480 copy of the frame drawn there
// last, pitch 640) scaled the same way: of each row of the area only the span from its first to
// its last pixel that differs from `shown` is drawn, and `shown` is brought up to date. A frame
// part that is marked changed mostly holds a few moved sprites, so this draws a fraction of it.
// Returns the bounds of what was drawn in the target (empty when nothing differed).
FrameRect scaleFrameChanges(const uint32_t* frame, int framePitch, uint32_t* shown, FrameRect area,
                            int factor, int left, int top, const PixelTarget& target);

// The bounds of the pixels in the frame's area that differ from `shown` (as above), which is
// brought up to date there; empty when none differ.
FrameRect takeDifferences(const uint32_t* frame, int framePitch, uint32_t* shown, FrameRect area);

// Fills the target with the colour everywhere outside the picture's rectangle.
void fillAround(const PixelTarget& target, FrameRect picture, uint32_t colour);

// Reads the frame back out of a picture drawn by scaleFramePart (one pixel of every block) into
// pixels (pitch in pixels). False, and nothing read, unless the whole picture is in the target.
bool readScaledFrame(const PixelTarget& target, int factor, int left, int top, uint32_t* pixels,
                     int pitch);

}  // namespace platform
