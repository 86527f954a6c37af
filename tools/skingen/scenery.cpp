/*
 * Paints reusable scenery onto a Canvas in two ways: leaves and planets are blended in with
 * coverage, while glints, rays, stars and the planet's atmosphere are added as light. drawLeaf
 * passes a signed-distance lambda and a per-pixel colour lambda to fillShape. drawPlanet walks its
 * own clipped bounding box. lightRays, emitGlint and starField visit every canvas pixel, and
 * starField hands its largest stars to drawGlint. emitGlint does not add light: it writes colour
 * and full alpha directly, keeping the brighter channel of whatever colour was already there.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "shapes.h"

void drawLeaf(Canvas& canvas, float ax, float ay, float bx, float by, float width, Rgb colour,
              float alpha) {
  float len = std::hypot(bx - ax, by - ay);
  // A segment shorter than one pixel returns here, before len is used as a divisor, so nothing is
  // drawn.
  if (len < 1.f) return;
  float ux = (bx - ax) / len;
  float uy = (by - ay) / len;
  // The box is padded by the full width on every side, which covers the blade's half-width plus
  // room for the anti-aliased edge.
  int x0 = static_cast<int>(std::min(ax, bx) - width);
  int y0 = static_cast<int>(std::min(ay, by) - width);
  int x1 = static_cast<int>(std::max(ax, bx) + width);
  int y1 = static_cast<int>(std::max(ay, by) + width);
  fillShape(
      canvas, x0, y0, x1, y1,
      [&](float px, float py) { return sdLeaf(px, py, ax, ay, bx, by, width); },
      [&](float px, float py) {
        // along runs from 0 at a to 1 at b. across is normalised by the half-width, so a pixel
        // width/2 off the axis gives ±1.
        float along = ((px - ax) * ux + (py - ay) * uy) / len;
        float across = (-(px - ax) * uy + (py - ay) * ux) / (width * 0.5f);
        // One half of the blade faces the light, the other is in its own shade.
        float side = across > 0.f ? 0.78f : 1.05f;
        // The blade darkens toward the tip: on the 1.05 side the factor is 1.05 × 1.15 ≈ 1.21 at a
        // and 1.05 × 0.8 = 0.84 at b.
        Rgb c = scale(colour, side * (0.8f + 0.35f * (1.f - along)));
        // across × width/2 turns across back into pixels, so rib falls to exp(-1) ≈ 0.37 at 0.9 px
        // from the midrib.
        float rib = std::exp(-std::pow(across * width * 0.5f / 0.9f, 2.f));
        // The midrib is tinted toward a colour 1.45 times brighter, by up to 55% at the base and
        // 0.55 × 0.3 = 16.5% at the tip.
        c = mix(c, scale(colour, 1.45f), 0.55f * rib * (1.f - along * 0.7f));
        // Side veins: faint diagonal lines off the midrib.
        float vein = std::fabs(std::sin((along * 9.f - std::fabs(across) * 1.4f) * 3.1415927f));
        // Veins can only darken, and by at most 8%.
        c = scale(c, 0.92f + 0.08f * vein);
        return c;
      },
      alpha);
}

void drawGlint(Canvas& canvas, float x, float y, float radius, Rgb colour, float intensity,
               float rays) {
  // The square reaches four core radii plus the ray length plus 2 px. For example, radius 0.9 and
  // rays 9 give r = int(12.6) + 2 = 14.
  int r = static_cast<int>(radius * 4.f + rays) + 2;
  for (int py = static_cast<int>(y) - r; py <= static_cast<int>(y) + r; ++py)
    for (int px = static_cast<int>(x) - r; px <= static_cast<int>(x) + r; ++px) {
      float dx = static_cast<float>(px) + 0.5f - x;
      float dy = static_cast<float>(py) + 0.5f - y;
      float d = std::hypot(dx, dy);
      // core is a Gaussian of width radius, and halo is an exponential tail that reaches further
      // out.
      float core = std::exp(-(d * d) / (radius * radius));
      float halo = 0.35f * std::exp(-d / (radius * 2.2f));
      float glint = 0.f;
      if (rays > 0.f) {
        float fall = std::max(0.f, 1.f - d / rays);
        // The rays are two thin Gaussian bars through the centre, one along x and one along y,
        // faded quadratically to zero at distance rays.
        glint = fall * fall * (std::exp(-dx * dx * 2.f) + std::exp(-dy * dy * 2.f)) * 0.6f;
      }
      float light = intensity * (core + halo + glint);
      // Light below 0.003 is skipped, which leaves the far corners of the square untouched.
      if (light > 0.003f) canvas.addLight(px, py, colour, light);
    }
}

void emitGlint(Canvas& canvas, float x, float y, float radius, Rgb colour, float intensity,
               float rays, float cutoff) {
  // There is no bounding box here, so the halo can reach any pixel above cutoff.
  for (int py = 0; py < canvas.h; ++py)
    for (int px = 0; px < canvas.w; ++px) {
      float dx = static_cast<float>(px) + 0.5f - x;
      float dy = static_cast<float>(py) + 0.5f - y;
      float d = std::hypot(dx, dy);
      float core = std::exp(-(d * d) / (radius * radius));
      float halo = 0.3f * std::exp(-d / (radius * 1.6f));
      float glint = 0.f;
      if (rays > 0.f) {
        float fall = std::max(0.f, 1.f - d / rays);
        glint = fall * (std::exp(-dx * dx * 1.5f) + std::exp(-dy * dy * 1.5f)) * 0.7f;
      }
      // Light is capped at 1.4. Above 1, the excess mixes the colour toward white (1.2 gives 20%
      // white); below 1, the colour is scaled down.
      float light = std::min(1.4f, intensity * (core + halo + glint));
      if (light < cutoff) continue;
      size_t i = canvas.index(px, py);
      Rgb lit = light > 1.f ? mix(colour, Rgb{1, 1, 1}, light - 1.f) : scale(colour, light);
      // A transparent pixel counts as black, so no stale colour shows through. Overlapping glints
      // keep the per-channel maximum.
      Rgb old = canvas.a[i] > 0.f ? canvas.c[i] : Rgb{};
      canvas.c[i] = {std::max(old.r, lit.r), std::max(old.g, lit.g), std::max(old.b, lit.b)};
      canvas.a[i] = 1.f;
    }
}

void drawPlanet(Canvas& canvas, float cx, float cy, float r, Rgb light, Rgb dark, Rgb air,
                uint32_t seed) {
  // This is a fixed light direction from the upper left and toward the viewer, dotted with the
  // sphere normal to give lit.
  const float lx = -0.55f, ly = -0.45f, lz = 0.7f;
  // The box reaches 1.4 radii so the glow beyond the limb is drawn, and the loops clip it to the
  // canvas.
  int x0 = static_cast<int>(cx - r * 1.4f);
  int x1 = static_cast<int>(cx + r * 1.4f);
  int y0 = static_cast<int>(cy - r * 1.4f);
  int y1 = static_cast<int>(cy + r * 1.4f);
  for (int py = std::max(0, y0); py <= std::min(canvas.h - 1, y1); ++py)
    for (int px = std::max(0, x0); px <= std::min(canvas.w - 1, x1); ++px) {
      float dx = (static_cast<float>(px) + 0.5f - cx) / r;
      float dy = (static_cast<float>(py) + 0.5f - cy) / r;
      float d = std::hypot(dx, dy);
      if (d < 1.f) {
        // nz is the normal's depth on the unit sphere: 1 at the centre, 0 at the edge.
        float nz = std::sqrt(1.f - d * d);
        float lit = std::max(0.f, dx * lx + dy * ly + nz * lz);
        // Bands follow the latitude, bent by noise like weather.
        float lat = dy + 0.08f * (fbm(dx * 3.f, dy * 3.f, seed, 4) - 0.5f);
        float band =
            0.5f + 0.5f * std::sin(lat * 17.f + 3.f * fbm(dx * 2.f, dy * 8.f, seed + 7, 3));
        Rgb surface = mix(dark, light, 0.35f + 0.65f * band);
        // The 0.08 floor keeps the unlit side from going fully black.
        Rgb colour = scale(surface, 0.08f + 1.05f * lit);
        // rim grows toward the edge. At d = 0.9, nz ≈ 0.436, so rim ≈ 0.564^2.5 ≈ 0.24.
        float rim = std::pow(1.f - nz, 2.5f);
        colour = add(colour, scale(air, 0.9f * rim * (0.25f + lit)));
        // (d - 1) × r converts the normalised distance back to pixels, which gives a one-pixel
        // anti-aliased limb.
        canvas.blend(px, py, colour, coverage((d - 1.f) * r));
      }
      if (d > 0.96f) {
        // Atmosphere beyond the limb, brightest on the lit side.
        float side = std::max(0.f, -(dx * lx + dy * ly) / std::max(d, 0.01f)) * 0.7f + 0.3f;
        // Outside the limb the glow decays over r × 0.06 + 2 pixels; for example, r = 100 gives an
        // 8 px scale.
        float glow = std::exp(-(d - 1.f) * r / (r * 0.06f + 2.f)) * side;
        canvas.addLight(px, py, air, 0.75f * glow);
      }
    }
}

void lightRays(Canvas& canvas, float x, float y, float angle, float spread, Rgb colour,
               float strength, uint32_t seed) {
  for (int py = 0; py < canvas.h; ++py)
    for (int px = 0; px < canvas.w; ++px) {
      float dx = static_cast<float>(px) - x;
      float dy = static_cast<float>(py) - y;
      float dist = std::hypot(dx, dy);
      if (dist < 1.f) continue;
      // atan2(dx, dy) measures from the +y axis, so angle 0 points down the canvas.
      float a = std::atan2(dx, dy) - angle;
      if (std::fabs(a) > spread) continue;
      // The noise is sampled along the angle only, so each beam is a wedge from the origin. Noise
      // below 0.35 gives no beam at all.
      float beams = valueNoise(a * 14.f, 0.5f, seed);
      beams = std::pow(std::max(0.f, beams - 0.35f) / 0.65f, 2.f);
      // Beams fade with distance over a 420 px scale, and linearly to zero at the edges of the
      // fan.
      float fade = std::exp(-dist / 420.f) * (1.f - std::fabs(a) / spread);
      canvas.addLight(px, py, colour, strength * beams * fade);
    }
}

void starField(Canvas& canvas, uint32_t seed, float density, float brightness) {
  for (int py = 0; py < canvas.h; ++py)
    for (int px = 0; px < canvas.w; ++px) {
      // Three hashes of the pixel and seed decide presence, size and tint, so the same seed always
      // paints the same sky.
      float h = hash01(px, py, seed);
      if (h > density) continue;
      float size = hash01(px, py, seed + 1);
      float tint = hash01(px, py, seed + 2);
      // A tint below 0.3 gives a bluish star and one above 0.85 a warm one; the rest are white.
      Rgb colour = tint < 0.3f ? Rgb{0.75f, 0.85f, 1.f}
                               : (tint > 0.85f ? Rgb{1.f, 0.9f, 0.75f} : Rgb{1, 1, 1});
      float b = brightness * (0.25f + 0.75f * size * size);
      // Stars with size above 0.93 become soft glints, and those above 0.985 also get 9-pixel
      // rays.
      if (size > 0.93f)
        drawGlint(canvas, static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f, 0.9f,
                  colour, b, size > 0.985f ? 9.f : 0.f);
      else
        canvas.addLight(px, py, colour, b);
    }
}
