/*
 * Builds the Crystal skin. The backdrop is a gradient shaded into low-poly facets, then given ice
 * shards in the lower corners and glints. The drifting sprites are turning snowflakes, and the
 * particles are tumbling splinters or glints. drawShard is shared by the backdrop and the
 * particles. The backdrop's random ranges and the 480 in its colour blend are fixed numbers rather
 * than taken from the canvas size. crystalTheme gathers the colours, text styles and painters into
 * a Theme.
 */
#include <cmath>

#include "scenery.h"
#include "shapes.h"
#include "theme.h"

namespace {

// A crystal spike: two flat faces meeting along a bright ridge, like a cut shard of ice.
void drawShard(Canvas& canvas, float bx, float by, float angle, float length, float width,
               Rgb colour, float alpha) {
  // An angle of 0 points the tip straight up, because y grows downwards.
  float ux = std::sin(angle), uy = -std::cos(angle);  // towards the tip
  float vx = -uy, vy = ux;                            // across
  float tipX = bx + ux * length, tipY = by + uy * length;
  float shoulder = length * 0.78f;
  // A pentagon made of two base corners, two shoulders at 78% of the length, and the tip.
  float xs[5] = {bx - vx * width, bx - vx * width + ux * shoulder, tipX,
                 bx + vx * width + ux * shoulder, bx + vx * width};
  float ys[5] = {by - vy * width, by - vy * width + uy * shoulder, tipY,
                 by + vy * width + uy * shoulder, by + vy * width};
  // The fill box is padded by 2 px so the shape's soft edge isn't clipped.
  int x0 = static_cast<int>(std::min({xs[0], xs[1], xs[2], xs[3], xs[4]})) - 2;
  int x1 = static_cast<int>(std::max({xs[0], xs[1], xs[2], xs[3], xs[4]})) + 2;
  int y0 = static_cast<int>(std::min({ys[0], ys[1], ys[2], ys[3], ys[4]})) - 2;
  int y1 = static_cast<int>(std::max({ys[0], ys[1], ys[2], ys[3], ys[4]})) + 2;
  fillShape(
      canvas, x0, y0, x1, y1, [&](float px, float py) { return sdPolygon(px, py, xs, ys, 5); },
      [&](float px, float py) {
        // across is the signed distance from the spine. along runs from 0 at the base to 1 at the
        // tip.
        float across = (px - bx) * vx + (py - by) * vy;
        float along = ((px - bx) * ux + (py - by) * uy) / length;
        // The face on one side of the spine is lit (1.15) and the other shaded (0.7).
        float face = across < 0.f ? 1.15f : 0.7f;
        Rgb c = scale(colour, face * (0.65f + 0.5f * along));
        // A Gaussian across the spine. At 1 px off the spine the ridge is exp(−1/1.2) ≈ 0.43.
        float ridge = std::exp(-across * across / 1.2f);
        return mix(c, Rgb{1, 1, 1}, 0.55f * ridge * along);
      },
      alpha);
}

void paintBackdrop(Canvas& canvas, const Theme& theme, bool menu) {
  // The menu adds 3 to the seed, so it gets its own layout from the same theme.
  uint32_t seed = theme.seed + (menu ? 3u : 0u);
  verticalGradient(canvas, rgb8(16, 34, 66), rgb8(30, 18, 60));
  // Low-poly facets: every pixel takes the tilt of its nearest seed point, lit from the upper left.
  Rng rng(seed);
  const int kPoints = 90;
  float px[kPoints], py[kPoints], tilt[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    px[i] = rng.range(-40.f, 680.f);
    py[i] = rng.range(-40.f, 520.f);
    tilt[i] = rng.range(-1.f, 1.f);
  }
  for (int y = 0; y < canvas.h; ++y)
    for (int x = 0; x < canvas.w; ++x) {
      float d1 = 1e9f, d2 = 1e9f;
      int nearest = 0;
      // A brute-force search for the nearest and second-nearest of the 90 points at every pixel.
      for (int i = 0; i < kPoints; ++i) {
        float d = std::hypot(static_cast<float>(x) - px[i], static_cast<float>(y) - py[i]);
        if (d < d1) {
          d2 = d1;
          d1 = d;
          nearest = i;
        } else if (d < d2) {
          d2 = d;
        }
      }
      // A tilt of −1 to 1 becomes a shade of 0 to 1, so each facet is mixed in by 0.18 to 0.40.
      float shade = 0.5f + 0.5f * tilt[nearest];
      size_t idx = canvas.index(x, y);
      Rgb lit = mix(rgb8(40, 90, 140), rgb8(110, 70, 170), static_cast<float>(y) / 480.f);
      canvas.c[idx] = mix(canvas.c[idx], lit, 0.18f + 0.22f * shade);
      // Near a border between two facets d1 ≈ d2, giving an edge of about 1. Five pixels inside a
      // facet it falls to exp(−4.5) ≈ 0.011, so only the seams glow.
      float edge = std::exp(-(d2 - d1) * 0.9f);
      canvas.addLight(x, y, rgb8(170, 220, 255), 0.12f * edge);
    }
  // Clusters of ice growing from the lower corners.
  for (int side = 0; side < 2; ++side) {
    float baseX = side == 0 ? 40.f : 600.f;
    for (int i = 0; i < 9; ++i) {
      // A positive angle tips the shard right and a negative one left, so both clusters lean
      // towards the middle.
      float lean = (side == 0 ? 1.f : -1.f) * rng.range(0.05f, 0.7f);
      float length = rng.range(70.f, 190.f);
      Rgb colour = mix(rgb8(120, 200, 255), rgb8(190, 150, 255), rng.uniform());
      drawShard(canvas, baseX + rng.range(-50.f, 60.f), 500.f, lean, length, rng.range(10.f, 20.f),
                colour, 0.85f);
    }
  }
  // Glints come last, so they sit over the shards.
  for (int i = 0; i < 50; ++i)
    drawGlint(canvas, rng.range(0.f, 640.f), rng.range(0.f, 480.f), rng.range(0.7f, 1.3f),
              rgb8(220, 240, 255), rng.range(0.3f, 0.9f), rng.uniform() > 0.7f ? 8.f : 0.f);
}

// Snowflakes turning as they fall: six arms with side branches.
void paintBackStuff(Canvas& cell, int variant, int frame, int frames) {
  float c = static_cast<float>(cell.w) * 0.5f;
  // 1.0471976 is a sixth of a turn. Over one cycle of frames the flake turns exactly one arm's
  // spacing, and the sixfold symmetry makes the last frame meet the first. Each variant starts 0.3
  // rad further on.
  float turn = 1.0471976f * static_cast<float>(frame) / static_cast<float>(frames) +
               0.3f * static_cast<float>(variant);
  // Muted and small: they drift behind the menu's lines and must not be read as part of them.
  float arm = 7.f + static_cast<float>(variant % 2) * 2.5f;
  Rgb colour = variant == 3 ? rgb8(128, 116, 196) : rgb8(112, 146, 204);
  // The distance is the nearest of the segment distances minus half the stroke: 0.9 for arms and
  // 0.7 for the two 4 px side branches at 55% of each arm.
  auto distance = [&](float px, float py) {
    float d = 1e9f;
    for (int k = 0; k < 6; ++k) {
      float a = turn + 1.0471976f * static_cast<float>(k);
      float ex = c + std::cos(a) * arm, ey = c + std::sin(a) * arm;
      d = std::min(d, sdSegment(px, py, c, c, ex, ey) - 0.9f);
      for (int b = -1; b <= 1; b += 2) {
        float mx = c + std::cos(a) * arm * 0.55f, my = c + std::sin(a) * arm * 0.55f;
        float ba = a + 0.7f * static_cast<float>(b);
        d = std::min(
            d, sdSegment(px, py, mx, my, mx + std::cos(ba) * 4.f, my + std::sin(ba) * 4.f) - 0.7f);
      }
    }
    return d;
  };
  fillShape(
      cell, 0, 0, cell.w, cell.h, distance, [&](float, float) { return colour; }, 0.9f);
}

void paintParticle(Canvas& cell, int variant, int frame, int frames) {
  const Rgb colours[4] = {rgb8(180, 230, 255), rgb8(220, 190, 255), rgb8(255, 255, 255),
                          rgb8(150, 255, 240)};
  // life runs from 1 down to 1/frames, so it never reaches 0.
  float life = 1.f - static_cast<float>(frame) / static_cast<float>(frames);
  float c = static_cast<float>(cell.w) * 0.5f;
  // Variants 1 and 3 are splinters and the rest are glints. colours[variant] needs the variant to
  // be 0 to 3.
  if (variant == 1 || variant == 3) {
    // A tumbling splinter of ice.
    Canvas& canvas = cell;
    float angle = static_cast<float>(frame) * 0.9f + static_cast<float>(variant);
    // The base is set back 4 px against the tip direction, so the splinter spins about the cell
    // centre while its length shrinks from 9 to 4.5.
    drawShard(canvas, c - std::sin(angle) * 4.f, c + std::cos(angle) * 4.f, angle,
              9.f * (0.5f + 0.5f * life), 2.5f, colours[variant], 1.f);
  } else {
    emitGlint(cell, c, c, 1.f + 1.4f * life, colours[variant], 0.7f + 0.8f * life, 7.f * life,
              0.12f);
  }
}

}  // namespace

// The label keeps the default shadow offset (1,2). font1, font2 and digits set no glow or shadow
// alpha, so paintStyled skips those layers for them.
Theme crystalTheme() {
  Theme t;
  t.name = "Crystal";
  t.seed = 303;
  t.blockAnimation = 0;
  t.cellLook = CellLook::Gem;
  t.sound = SoundFlavour::Glass;
  t.panelFill = rgb8(14, 26, 56);
  t.panelAlpha = 0.72f;
  t.rim = rgb8(150, 190, 230);
  t.rimShine = rgb8(255, 255, 255);
  t.accent = rgb8(150, 220, 255);
  t.fieldTop = rgb8(8, 16, 36);
  t.fieldBottom = rgb8(14, 10, 34);
  t.fieldAlpha = 0.88f;
  t.grid = rgb8(160, 210, 255);
  t.gridAlpha = 0.07f;
  t.wellFill = rgb8(10, 20, 44);

  t.label = {.font = "DejaVuSans-Bold.ttf",
             .size = 15,
             .top = rgb8(240, 250, 255),
             .bottom = rgb8(160, 210, 255),
             .outline = rgb8(6, 14, 36),
             .outlineWidth = 1.5f,
             .glow = rgb8(150, 210, 255),
             .glowAlpha = 0.4f,
             .glowRadius = 6,
             .shadowAlpha = 0.5f,
             .tracking = 3.f};
  t.title = {.font = "DejaVuSansCondensed-Bold.ttf",
             .size = 76,
             .top = rgb8(255, 255, 255),
             .bottom = rgb8(140, 190, 255),
             .outline = rgb8(20, 30, 80),
             .outlineWidth = 3.f,
             .glow = rgb8(170, 140, 255),
             .glowAlpha = 0.6f,
             .glowRadius = 16,
             .shadowAlpha = 0.6f,
             .shadowX = 3,
             .shadowY = 5,
             .tracking = 7.f,
             .bevel = 1.f};
  t.heading = {.font = "DejaVuSansCondensed-Bold.ttf",
               .size = 30,
               .top = rgb8(255, 255, 255),
               .bottom = rgb8(160, 200, 255),
               .outline = rgb8(20, 30, 80),
               .outlineWidth = 2.f,
               .glow = rgb8(170, 140, 255),
               .glowAlpha = 0.5f,
               .glowRadius = 9,
               .shadowAlpha = 0.6f,
               .shadowX = 2,
               .shadowY = 3,
               .tracking = 3.f,
               .bevel = 0.8f};
  t.font1 = {.font = "DejaVuSans-Bold.ttf",
             .size = 17,
             .top = rgb8(255, 245, 255),
             .bottom = rgb8(240, 140, 255),
             .outline = rgb8(50, 10, 80),
             .outlineWidth = 2.f,
             .tracking = -0.5f,
             .bevel = 0.6f};
  t.font2 = {.font = "DejaVuSans.ttf",
             .size = 17,
             .top = rgb8(196, 218, 240),
             .bottom = rgb8(150, 176, 214),
             .outline = rgb8(4, 10, 28),
             .outlineWidth = 1.f,
             .tracking = -0.3f};
  t.digits = {.font = "DejaVuSansCondensed-Bold.ttf",
              .size = 25,
              .top = rgb8(255, 255, 255),
              .bottom = rgb8(150, 200, 255),
              .outline = rgb8(10, 20, 60),
              .outlineWidth = 1.5f,
              .bevel = 0.8f};
  t.tagline = "CUT, SHINE, SHATTER";
  t.paintBackdrop = paintBackdrop;
  t.paintBackStuff = paintBackStuff;
  t.paintParticle = paintParticle;
  return t;
}
