#pragma once
#include <algorithm>
#include <cmath>

#include "canvas.h"

// Signed distances in pixels, negative inside; coverage() turns them into anti-aliased edges.
inline float coverage(float distance) {
  return std::clamp(0.5f - distance, 0.f, 1.f);
}

float sdCircle(float px, float py, float cx, float cy, float r);
float sdRoundBox(float px, float py, float cx, float cy, float hw, float hh, float r);
float sdSegment(float px, float py, float ax, float ay, float bx, float by);
// Regular polygon or star with the first point straight up; inner = outer gives a polygon.
float sdStar(float px, float py, float cx, float cy, float outer, float inner, int points,
             float rotation = 0.f);
float sdPolygon(float px, float py, const float* xs, const float* ys, int n);
// A pointed leaf along the segment a-b, widest in its middle.
float sdLeaf(float px, float py, float ax, float ay, float bx, float by, float width);

// Fills the shape over the bounding box with a colour that may vary per pixel.
template <typename Distance, typename Colour>
void fillShape(Canvas& canvas, int x0, int y0, int x1, int y1, Distance distance, Colour colour,
               float alpha = 1.f) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, canvas.w - 1);
  y1 = std::min(y1, canvas.h - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float px = static_cast<float>(x) + 0.5f;
      float py = static_cast<float>(y) + 0.5f;
      float cov = coverage(distance(px, py));
      if (cov > 0.f) canvas.blend(x, y, colour(px, py), cov * alpha);
    }
}

template <typename Distance>
void fillShapeMask(Mask& mask, Distance distance) {
  for (int y = 0; y < mask.h; ++y)
    for (int x = 0; x < mask.w; ++x) {
      float cov = coverage(distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
      mask.ref(x, y) = std::max(mask.ref(x, y), cov);
    }
}
