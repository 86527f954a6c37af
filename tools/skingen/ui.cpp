/*
 * Builds interface chrome from rounded-box distance fields. glassPanel layers a drop shadow, a
 * gradient fill, a faint sheen, a lit bevel rim and an inner accent line, each drawn over the one
 * before. softShadow is glowRect in black. glowRect rasterises the box into a padded mask, blurs
 * it and paints it back at the box's position. sunkenWell fills a slot with a gradient, darkens a
 * crescent under its top edge and lights its lower rim.
 */
#include "ui.h"

#include <algorithm>
#include <cmath>

#include "shapes.h"

namespace {

// The light points up and to the left, out of the screen. Its components have squares summing to
// about 0.996, so dot products with unit normals act as cosines.
struct Light {
  float x = -0.42f;
  float y = -0.62f;
  float z = 0.66f;
};

}  // namespace

void bevelFrame(Canvas& canvas, float x, float y, float w, float h, float radius, float thickness,
                Rgb base, Rgb shine) {
  float cx = x + w * 0.5f;
  float cy = y + h * 0.5f;
  float hw = w * 0.5f;
  float hh = h * 0.5f;
  float half = thickness * 0.5f;
  Light light;
  auto sd = [&](float px, float py) { return sdRoundBox(px, py, cx, cy, hw, hh, radius); };
  // The scan box is padded by the thickness plus one pixel and then clipped to the canvas, so the
  // tube's outer half and its edge pixels are covered.
  int x0 = static_cast<int>(x - thickness) - 1;
  int y0 = static_cast<int>(y - thickness) - 1;
  int x1 = static_cast<int>(x + w + thickness) + 1;
  int y1 = static_cast<int>(y + h + thickness) + 1;
  for (int py = std::max(0, y0); py <= std::min(canvas.h - 1, y1); ++py)
    for (int px = std::max(0, x0); px <= std::min(canvas.w - 1, x1); ++px) {
      float fx = static_cast<float>(px) + 0.5f;
      float fy = static_cast<float>(py) + 0.5f;
      float d = sd(fx, fy);
      // A pixel is in the tube when it lies within half the thickness of the outline, on either
      // side.
      float cov = coverage(std::fabs(d) - half);
      if (cov <= 0.f) continue;
      // Central differences of the distance give the in-plane normal. It is normalised only when
      // it is not zero, as at the exact centre of a symmetric box.
      float gx = sd(fx + 0.5f, fy) - sd(fx - 0.5f, fy);
      float gy = sd(fx, fy + 0.5f) - sd(fx, fy - 0.5f);
      float glen = std::hypot(gx, gy);
      if (glen > 0.f) {
        gx /= glen;
        gy /= glen;
      }
      // t runs from -1 at the tube's inner edge to +1 at its outer edge, and nz = √(1 − t²) gives
      // a round cross-section. For example, t = 0.6 gives a normal of (0.6g, 0.8).
      float t = std::clamp(d / half, -1.f, 1.f);
      float nz = std::sqrt(std::max(0.f, 1.f - t * t));
      float nx = gx * t;
      float ny = gy * t;
      float diffuse = std::max(0.f, nx * light.x + ny * light.y + nz * light.z);
      // rz is the z part of the light reflected about the normal, so the highlight is brightest
      // where the reflection points at the viewer. The power of 18 keeps it narrow.
      float rz = 2.f * (nx * light.x + ny * light.y + nz * light.z) * nz - light.z;
      float spec = std::pow(std::max(0.f, rz), 18.f);
      // The base colour ranges from 0.3 in shade to 1.2 in full light, and the shine is added on
      // top.
      Rgb colour = add(scale(base, 0.3f + 0.9f * diffuse), scale(shine, 0.9f * spec));
      canvas.blend(px, py, colour, cov);
    }
}

void softShadow(Canvas& canvas, int x, int y, int w, int h, int radius, int spread, float alpha) {
  glowRect(canvas, x, y, w, h, radius, spread, Rgb{0.f, 0.f, 0.f}, alpha);
}

void glowRect(Canvas& canvas, int x, int y, int w, int h, int radius, int spread, Rgb colour,
              float alpha) {
  // The mask is padded by twice the spread on every side so the blur has room to fade out. The box
  // is centred at pad + half-size inside it.
  int pad = spread * 2;
  float hw = static_cast<float>(w) * 0.5f;
  float hh = static_cast<float>(h) * 0.5f;
  Mask mask(w + 2 * pad, h + 2 * pad);
  fillShapeMask(mask, [&](float px, float py) {
    return sdRoundBox(px, py, static_cast<float>(pad) + hw, static_cast<float>(pad) + hh, hw, hh,
                      static_cast<float>(radius));
  });
  Mask soft = blur(mask, spread);
  // The mask is painted back shifted by the pad, so the unblurred box would sit exactly at (x, y).
  paintMask(canvas, soft, x - pad, y - pad, colour, alpha);
}

void glassPanel(Canvas& canvas, const Theme& theme, int x, int y, int w, int h, int radius) {
  // The shadow is drawn first, 2 px right and 6 px down, so the panel covers all of it but its
  // lower-right falloff.
  softShadow(canvas, x + 2, y + 6, w, h, radius, 10, 0.55f);
  float hw = static_cast<float>(w) * 0.5f;
  float hh = static_cast<float>(h) * 0.5f;
  float cx = static_cast<float>(x) + hw;
  float cy = static_cast<float>(y) + hh;
  auto box = [&](float px, float py) {
    return sdRoundBox(px, py, cx, cy, hw, hh, static_cast<float>(radius));
  };
  fillShape(
      canvas, x - 1, y - 1, x + w + 1, y + h + 1, box,
      [&](float, float py) {
        float t = (py - static_cast<float>(y)) / static_cast<float>(h);
        // The fill fades from the panel colour lifted by 10% of the accent at the top to 75% of
        // the panel colour at the bottom.
        return mix(add(theme.panelFill, scale(theme.accent, 0.10f)), scale(theme.panelFill, 0.75f),
                   t);
      },
      theme.panelAlpha);
  // A faint sheen across the upper part, as if light lay on glass.
  fillShape(
      canvas, x, y, x + w, y + h / 2,
      [&](float px, float py) {
        // The sheen is the part of the box above a line at 64% of its half-height, sloping down
        // 0.12 px per pixel to the right. The bounds clip it to the upper half.
        return std::max(box(px, py), py - (static_cast<float>(y) + hh * 0.64f) -
                                         (px - static_cast<float>(x)) * 0.12f);
      },
      [&](float, float) {
        return Rgb{1, 1, 1};
      },
      0.05f);
  // The rim is a 4 px tube on the panel outline.
  bevelFrame(canvas, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
             static_cast<float>(h), static_cast<float>(radius), 4.f, theme.rim, theme.rimShine);
  fillShape(
      canvas, x + 2, y + 2, x + w - 2, y + h - 2,
      [&](float px, float py) {
        // The accent is a 1 px ring 4 px inside the outline. Its corner radius shrinks by 4 too,
        // but never below 1.
        return std::fabs(sdRoundBox(px, py, cx, cy, hw - 4.f, hh - 4.f,
                                    static_cast<float>(std::max(1, radius - 4)))) -
               0.5f;
      },
      [&](float, float) { return theme.accent; }, 0.45f);
}

void sunkenWell(Canvas& canvas, const Theme& theme, int x, int y, int w, int h) {
  float hw = static_cast<float>(w) * 0.5f;
  float hh = static_cast<float>(h) * 0.5f;
  float cx = static_cast<float>(x) + hw;
  float cy = static_cast<float>(y) + hh;
  float r = 7.f;
  auto box = [&](float px, float py) { return sdRoundBox(px, py, cx, cy, hw, hh, r); };
  // The slot fades from 55% of wellFill at the top to full wellFill at the bottom.
  fillShape(canvas, x - 1, y - 1, x + w + 1, y + h + 1, box, [&](float, float py) {
    float t = (py - static_cast<float>(y)) / static_cast<float>(h);
    return mix(scale(theme.wellFill, 0.55f), theme.wellFill, t);
  });
  // Inner shadow under the upper lip and a lit lower lip: the slot reads as cut into the panel.
  fillShape(
      canvas, x, y, x + w, y + h,
      [&](float px, float py) { return std::max(box(px, py), -(box(px, py - 3.f))); },
      [&](float, float) {
        // The shape kept is inside the well but outside a copy moved 3 px down, a crescent 3 px
        // deep under the top edge, painted black at 0.55.
        return Rgb{0, 0, 0};
      },
      0.55f);
  // The lit lip fades in down the sides: a rim that starts at a hard point half-way down reads as
  // a box drawn only from the middle.
  Rgb lip = mix(theme.rimShine, theme.accent, 0.4f);
  for (int py = std::max(0, y); py <= std::min(canvas.h - 1, y + h + 1); ++py)
    for (int px = std::max(0, x); px <= std::min(canvas.w - 1, x + w); ++px) {
      float fx = static_cast<float>(px) + 0.5f;
      float fy = static_cast<float>(py) + 0.5f;
      // The band keeps distances from −1.2 to 0, a 1.2 px line just inside the outline.
      float cov = coverage(std::fabs(box(fx, fy) + 0.6f) - 0.6f);
      float t = std::clamp((fy - static_cast<float>(y)) / static_cast<float>(h), 0.f, 1.f);
      // Smoothstep of the height: fade is 0 at the top, 0.156 at a quarter of the way down, 0.5
      // halfway and 1 at the bottom.
      float fade = t * t * (3.f - 2.f * t);
      if (cov > 0.f) canvas.blend(px, py, lip, cov * 0.6f * fade);
    }
}
