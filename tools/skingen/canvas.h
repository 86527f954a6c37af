#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Colours are straight (not premultiplied) floats in 0..1.
struct Rgb {
  float r = 0;
  float g = 0;
  float b = 0;
};

Rgb rgb8(int r, int g, int b);
Rgb mix(Rgb a, Rgb b, float t);
Rgb scale(Rgb a, float f);
Rgb add(Rgb a, Rgb b);
float luminance(Rgb c);

// A single-channel coverage picture: glyphs, shapes, glows.
struct Mask {
  int w = 0;
  int h = 0;
  std::vector<float> v;

  Mask() = default;
  Mask(int width, int height) : w(width), h(height), v(static_cast<size_t>(width) * height, 0.f) {}
  float at(int x, int y) const {
    return (x < 0 || y < 0 || x >= w || y >= h) ? 0.f : v[static_cast<size_t>(y) * w + x];
  }
  float& ref(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
};

// A colour picture with coverage, composited with "over".
struct Canvas {
  int w = 0;
  int h = 0;
  std::vector<Rgb> c;
  std::vector<float> a;

  Canvas() = default;
  Canvas(int width, int height)
      : w(width),
        h(height),
        c(static_cast<size_t>(width) * height),
        a(static_cast<size_t>(width) * height, 0.f) {}
  size_t index(int x, int y) const { return static_cast<size_t>(y) * w + x; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  // Paints colour over the pixel with the given opacity.
  void blend(int x, int y, Rgb colour, float alpha);
  // Adds light (screen-like) without changing coverage.
  void addLight(int x, int y, Rgb colour, float amount);
};

void fillOpaque(Canvas& canvas, Rgb colour);
void verticalGradient(Canvas& canvas, Rgb top, Rgb bottom);
// Paints colour through a mask placed at (x, y).
void paintMask(Canvas& canvas, const Mask& mask, int x, int y, Rgb colour, float alpha = 1.f);
// Draws src over dst at (x, y).
void compose(Canvas& dst, const Canvas& src, int x, int y);
Canvas crop(const Canvas& src, int x, int y, int w, int h);

Mask blur(const Mask& mask, int radius);  // three box passes, about a Gaussian
Mask dilate(const Mask& mask, float radius);
Mask padMask(const Mask& mask, int pad);
Mask coverageOf(const Canvas& canvas);

// 8-bit RGB rows top to bottom, the form the writers take.
struct Image8 {
  int w = 0;
  int h = 0;
  std::vector<uint8_t> rgb;
};

// Opaque picture: coverage is ignored.
Image8 toOpaque(const Canvas& canvas);
// Colour-keyed picture: black is transparent. Pixels under the threshold become black; every other
// pixel is lifted off pure black so that dark paint never turns into holes.
Image8 toKeyed(const Canvas& canvas, float threshold = 0.5f);
// Keyed picture meant to be drawn at a known place over a known opaque background: soft edges are
// blended with that background, so they look right although the game copies with a hard key.
Image8 toKeyedOver(const Canvas& canvas, const Canvas& background, int x, int y);
