/*
 * Float drawing primitives for the skin generator. A Canvas pixel holds a straight colour in 0..1
 * plus a coverage value, and blend composites onto it with the "over" rule. A Mask holds coverage
 * alone; it can be blurred, dilated or padded and is then painted through paintMask. compose and
 * crop move whole canvases. The to* functions turn a finished canvas into 8-bit rows for the
 * writers, either opaque or keyed so that black is transparent.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

Rgb rgb8(int r, int g, int b) {
  return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f,
          static_cast<float>(b) / 255.f};
}
Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(Rgb a, float f) {
  return {a.r * f, a.g * f, a.b * f};
}
Rgb add(Rgb a, Rgb b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
float luminance(Rgb c) {
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

void Canvas::blend(int x, int y, Rgb colour, float alpha) {
  if (!inside(x, y) || alpha <= 0.f) return;
  alpha = std::min(alpha, 1.f);
  size_t i = index(x, y);
  float da = a[i];
  // This is "over" for straight colour. Painting alpha 0.5 over a pixel of coverage 0.5 gives
  // 0.75; the new colour is weighted 0.5/0.75 and the old one 0.25/0.75.
  float oa = alpha + da * (1.f - alpha);
  if (oa <= 0.f) return;
  float keep = da * (1.f - alpha) / oa;
  float put = alpha / oa;
  c[i] = {colour.r * put + c[i].r * keep, colour.g * put + c[i].g * keep,
          colour.b * put + c[i].b * keep};
  a[i] = oa;
}

void Canvas::addLight(int x, int y, Rgb colour, float amount) {
  if (!inside(x, y) || amount <= 0.f) return;
  // Coverage is left unchanged, so light added to a pixel with no coverage is weighted by zero
  // when anything is later blended over it.
  size_t i = index(x, y);
  // Screen blend keeps highlights from burning out into flat white.
  c[i].r = 1.f - (1.f - c[i].r) * (1.f - std::min(1.f, colour.r * amount));
  c[i].g = 1.f - (1.f - c[i].g) * (1.f - std::min(1.f, colour.g * amount));
  c[i].b = 1.f - (1.f - c[i].b) * (1.f - std::min(1.f, colour.b * amount));
}

void fillOpaque(Canvas& canvas, Rgb colour) {
  std::fill(canvas.c.begin(), canvas.c.end(), colour);
  std::fill(canvas.a.begin(), canvas.a.end(), 1.f);
}

void verticalGradient(Canvas& canvas, Rgb top, Rgb bottom) {
  for (int y = 0; y < canvas.h; ++y) {
    Rgb row =
        mix(top, bottom, static_cast<float>(y) / static_cast<float>(std::max(1, canvas.h - 1)));
    for (int x = 0; x < canvas.w; ++x) {
      canvas.c[canvas.index(x, y)] = row;
      canvas.a[canvas.index(x, y)] = 1.f;
    }
  }
}

void paintMask(Canvas& canvas, const Mask& mask, int x, int y, Rgb colour, float alpha) {
  for (int my = 0; my < mask.h; ++my)
    for (int mx = 0; mx < mask.w; ++mx) {
      float m = mask.v[static_cast<size_t>(my) * mask.w + mx];
      // The mask value scales alpha, and any parts that fall outside the canvas are dropped by
      // blend.
      if (m > 0.f) canvas.blend(x + mx, y + my, colour, m * alpha);
    }
}

void compose(Canvas& dst, const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.h; ++sy)
    for (int sx = 0; sx < src.w; ++sx) {
      size_t i = src.index(sx, sy);
      if (src.a[i] > 0.f) dst.blend(x + sx, y + sy, src.c[i], src.a[i]);
    }
}

Canvas crop(const Canvas& src, int x, int y, int w, int h) {
  // Parts of the rectangle that lie outside src stay transparent black, which is how a new Canvas
  // starts.
  Canvas out(w, h);
  for (int cy = 0; cy < h; ++cy)
    for (int cx = 0; cx < w; ++cx)
      if (src.inside(x + cx, y + cy)) {
        out.c[out.index(cx, cy)] = src.c[src.index(x + cx, y + cy)];
        out.a[out.index(cx, cy)] = src.a[src.index(x + cx, y + cy)];
      }
  return out;
}

namespace {

// A box filter along every row or every column. A running window sum adds the sample entering and
// subtracts the one leaving, so the cost of each line does not grow with the radius. Samples past
// the edges count as zero, which darkens the borders.
void boxPass(std::vector<float>& data, int w, int h, int radius, bool horizontal) {
  std::vector<float> out(data.size());
  int len = horizontal ? w : h;
  int lines = horizontal ? h : w;
  float norm = 1.f / static_cast<float>(2 * radius + 1);
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> float {
      if (i < 0 || i >= len) return 0.f;
      return horizontal ? data[static_cast<size_t>(line) * w + i]
                        : data[static_cast<size_t>(i) * w + line];
    };
    float sum = 0.f;
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < len; ++i) {
      float value = sum * norm;
      if (horizontal)
        out[static_cast<size_t>(line) * w + i] = value;
      else
        out[static_cast<size_t>(i) * w + line] = value;
      sum += at(i + radius + 1) - at(i - radius);
    }
  }
  data.swap(out);
}

}  // namespace

Mask blur(const Mask& mask, int radius) {
  Mask out = mask;
  if (radius <= 0) return out;
  // Three box passes approximate a Gaussian. Halving means radius 6 uses r = 3 (7-wide boxes), and
  // radius 1 still uses r = 1.
  int r = std::max(1, radius / 2);
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(out.v, out.w, out.h, r, true);
    boxPass(out.v, out.w, out.h, r, false);
  }
  return out;
}

Mask dilate(const Mask& mask, float radius) {
  Mask out(mask.w, mask.h);
  int r = static_cast<int>(std::ceil(radius));
  for (int y = 0; y < mask.h; ++y)
    for (int x = 0; x < mask.w; ++x) {
      float best = 0.f;
      // Each output is the strongest source value within the radius, with the outermost half pixel
      // faded: at radius 2, a distance of 2.3 gets weight 0.2. The scan stops early once a full
      // value has been found.
      for (int dy = -r; dy <= r && best < 1.f; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
          float weight = std::clamp(radius + 0.5f - d, 0.f, 1.f);
          if (weight <= 0.f) continue;
          best = std::max(best, mask.at(x + dx, y + dy) * weight);
        }
      out.ref(x, y) = best;
    }
  return out;
}

Mask padMask(const Mask& mask, int pad) {
  Mask out(mask.w + 2 * pad, mask.h + 2 * pad);
  for (int y = 0; y < mask.h; ++y)
    for (int x = 0; x < mask.w; ++x) out.ref(x + pad, y + pad) = mask.at(x, y);
  return out;
}

Mask coverageOf(const Canvas& canvas) {
  Mask out(canvas.w, canvas.h);
  out.v = canvas.a;
  return out;
}

namespace {

uint8_t channel(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

void put(Image8& image, size_t i, Rgb c) {
  image.rgb[i * 3] = channel(c.r);
  image.rgb[i * 3 + 1] = channel(c.g);
  image.rgb[i * 3 + 2] = channel(c.b);
}

// Kept pixels never read as the transparent colour, even after a 16-bit conversion.
void liftOffBlack(Image8& image, size_t i) {
  uint8_t* p = &image.rgb[i * 3];
  // Only pixels that are dark in every channel are lifted, and each channel is raised to its
  // floor: (3, 20, 2) stays as it is, while (3, 4, 5) becomes (8, 8, 12).
  if (p[0] < 8 && p[1] < 8 && p[2] < 10) {
    p[0] = std::max<uint8_t>(p[0], 8);
    p[1] = std::max<uint8_t>(p[1], 8);
    p[2] = std::max<uint8_t>(p[2], 12);
  }
}

}  // namespace

Image8 toOpaque(const Canvas& canvas) {
  Image8 image{canvas.w, canvas.h, std::vector<uint8_t>(canvas.c.size() * 3)};
  for (size_t i = 0; i < canvas.c.size(); ++i) put(image, i, canvas.c[i]);
  return image;
}

Image8 toKeyed(const Canvas& canvas, float threshold) {
  Image8 image{canvas.w, canvas.h, std::vector<uint8_t>(canvas.c.size() * 3, 0)};
  for (size_t i = 0; i < canvas.c.size(); ++i) {
    // Coverage is cut hard at the threshold. With 0.5, a pixel at 0.49 stays black and so
    // transparent; every kept pixel takes its full colour whatever its alpha.
    if (canvas.a[i] < threshold) continue;
    put(image, i, canvas.c[i]);
    liftOffBlack(image, i);
  }
  return image;
}

Image8 toKeyedOver(const Canvas& canvas, const Canvas& background, int x, int y) {
  Image8 image{canvas.w, canvas.h, std::vector<uint8_t>(canvas.c.size() * 3, 0)};
  for (int cy = 0; cy < canvas.h; ++cy)
    for (int cx = 0; cx < canvas.w; ++cx) {
      size_t i = canvas.index(cx, cy);
      float alpha = canvas.a[i];
      // Nearly empty pixels stay black. The rest are mixed with the background by their coverage,
      // so an edge at 0.6 is 40% background colour; outside the background they are mixed with
      // black.
      if (alpha < 0.02f) continue;
      Rgb under = background.inside(x + cx, y + cy) ? background.c[background.index(x + cx, y + cy)]
                                                    : Rgb{};
      put(image, i, mix(under, canvas.c[i], alpha));
      liftOffBlack(image, i);
    }
  return image;
}
