/*
 * Builds the Jungle skin. The backdrop layers a green gradient, fog band and grain, then light
 * rays, three depths of leaves growing in from the edges, hanging vines and fireflies. The
 * drifting sprites are leaves tumbling over, and the particles are glints or tiny spinning leaves.
 * jungleTheme gathers these painters with the skin's colours and text styles into a Theme.
 */
#include <cmath>

#include "scenery.h"
#include "shapes.h"
#include "theme.h"

namespace {

void paintBackdrop(Canvas& canvas, const Theme& theme, bool menu) {
  // The menu adds 11 to the seed, so its backdrop differs from the play one.
  uint32_t seed = theme.seed + (menu ? 11u : 0u);
  verticalGradient(canvas, rgb8(22, 70, 44), rgb8(5, 22, 14));
  // Mist drifting between the trunks.
  for (int y = 0; y < canvas.h; ++y)
    for (int x = 0; x < canvas.w; ++x) {
      // x is divided by 140 and y by 70, so the fog patterns stretch sideways.
      float fog = fbm(static_cast<float>(x) / 140.f, static_cast<float>(y) / 70.f, seed, 5);
      // A Gaussian band centred on y 300. At y 450 the fog is scaled by exp(−1) ≈ 0.37.
      float band = std::exp(-std::pow((static_cast<float>(y) - 300.f) / 150.f, 2.f));
      canvas.addLight(x, y, rgb8(120, 190, 130), 0.16f * fog * band);
      // The grain is a per-pixel hash of −0.5 to 0.5, scaled to just over 1% brightness.
      float grain = hash01(x, y, seed) - 0.5f;
      canvas.c[canvas.index(x, y)] =
          add(canvas.c[canvas.index(x, y)], Rgb{grain * 0.012f, grain * 0.016f, grain * 0.012f});
    }
  // The rays start from x 330 on the menu and from x 150 in play.
  lightRays(canvas, menu ? 330.f : 150.f, -80.f, -0.35f, 0.75f, rgb8(200, 240, 160), 0.22f,
            seed + 3);

  // This generator feeds the leaves, vines and fireflies in turn. Adding or reordering a draw
  // changes everything drawn after it.
  Rng rng(seed);
  // Three layers of foliage, far ones dim and small, near ones big and rich.
  const Rgb layerColour[3] = {rgb8(24, 74, 44), rgb8(38, 110, 52), rgb8(60, 150, 60)};
  const int layerCount[3] = {70, 46, 26};
  // Layers are drawn far to near, so the larger, brighter near leaves cover the far ones.
  for (int layer = 0; layer < 3; ++layer)
    for (int i = 0; i < layerCount[layer]; ++i) {
      // Leaves grow in from the sides and the bottom and leave the middle open.
      float side = rng.uniform();
      float ax, ay;
      if (side < 0.4f) {
        ax = rng.range(-30.f, 140.f);
        ay = rng.range(-20.f, 500.f);
      } else if (side < 0.8f) {
        ax = rng.range(500.f, 670.f);
        ay = rng.range(-20.f, 500.f);
      } else {
        ax = rng.range(-20.f, 660.f);
        ay = rng.range(440.f, 520.f);
      }
      // Layer scales are 0.7, 1.05 and 1.4, so leaf lengths run from 21–42 px far to 42–84 px
      // near.
      float size = rng.range(30.f, 60.f) * (0.7f + 0.35f * static_cast<float>(layer));
      // Each leaf aims at (320, 240), give or take 0.9 rad, so it points inward.
      float toward = std::atan2(240.f - ay, 320.f - ax) + rng.range(-0.9f, 0.9f);
      float bx = ax + std::cos(toward) * size;
      float by = ay + std::sin(toward) * size;
      Rgb colour = mix(layerColour[layer], rgb8(90, 140, 40), rng.range(0.f, 0.35f));
      drawLeaf(canvas, ax, ay, bx, by, size * rng.range(0.32f, 0.45f), colour, 0.97f);
    }
  // Hanging vines with small leaves.
  for (int v = 0; v < 7; ++v) {
    // The first four vines hang on the left and the other three on the right.
    float x0 = v < 4 ? rng.range(10.f, 170.f) : rng.range(470.f, 630.f);
    float length = rng.range(120.f, 300.f);
    float phase = rng.range(0.f, 6.f);
    // Each vine is a chain of 1.6 px dots, one per pixel of depth, swaying 10 px either side.
    for (float t = 0.f; t < length; t += 1.f) {
      float x = x0 + 10.f * std::sin(t / 40.f + phase);
      fillShape(
          canvas, static_cast<int>(x) - 3, static_cast<int>(t) - 3, static_cast<int>(x) + 3,
          static_cast<int>(t) + 3, [&](float px, float py) { return sdCircle(px, py, x, t, 1.6f); },
          [&](float, float) { return rgb8(46, 96, 40); });
      if (static_cast<int>(t) % 22 == 0) {
        // A leaf every 22 px, alternating sides: left at t 0, right at t 22, and so on.
        float dir = (static_cast<int>(t) / 22) % 2 ? 1.f : -1.f;
        drawLeaf(canvas, x, t, x + dir * 14.f, t + 9.f, 8.f, rgb8(70, 140, 56));
      }
    }
  }
  // Fireflies.
  for (int i = 0; i < 40; ++i)
    drawGlint(canvas, rng.range(0.f, 640.f), rng.range(60.f, 470.f), rng.range(0.8f, 1.6f),
              rgb8(230, 255, 140), rng.range(0.4f, 0.9f), 0.f);
}

// Leaves tumbling down: the blade turns over as it falls, so its width swings with the frame.
void paintBackStuff(Canvas& cell, int variant, int frame, int frames) {
  const Rgb colours[4] = {rgb8(70, 130, 50), rgb8(110, 150, 45), rgb8(150, 120, 40),
                          rgb8(50, 110, 70)};
  // One full turn over the frames, so the animation loops.
  float phase = 6.2831853f * static_cast<float>(frame) / static_cast<float>(frames);
  float turn = std::cos(phase);
  // The angle rocks 0.5 rad either side of 0.6 plus the variant number.
  float angle = 0.6f + 0.5f * std::sin(phase) + static_cast<float>(variant);
  float c = static_cast<float>(cell.w) * 0.5f;
  float half = 12.f;
  float ax = c - std::cos(angle) * half;
  float ay = c - std::sin(angle) * half;
  float bx = c + std::cos(angle) * half;
  float by = c + std::sin(angle) * half;
  // cos of the phase gives the width. Edge-on, at a quarter cycle, the 11 px blade narrows to 2.75
  // px.
  float width = 11.f * (0.25f + 0.75f * std::fabs(turn));
  // The blade is darker (0.6) while its back faces out and lighter (0.8) otherwise.
  Rgb colour = scale(colours[variant % 4], turn > 0.f ? 0.8f : 0.6f);
  drawLeaf(cell, ax, ay, bx, by, width, colour);
}

void paintParticle(Canvas& cell, int variant, int frame, int frames) {
  const Rgb colours[4] = {rgb8(200, 255, 120), rgb8(255, 230, 110), rgb8(140, 240, 170),
                          rgb8(255, 255, 210)};
  float life = 1.f - static_cast<float>(frame) / static_cast<float>(frames);
  float c = static_cast<float>(cell.w) * 0.5f;
  // Even variants are glints and odd ones are leaves. colours[variant] needs the variant to be 0
  // to 3.
  if (variant % 2 == 0) {
    emitGlint(cell, c, c, 1.2f + 1.4f * life, colours[variant], 0.6f + 0.8f * life, 6.f * life,
              0.12f);
  } else {
    // A tiny spinning leaf.
    float angle = static_cast<float>(frame) * 1.1f + static_cast<float>(variant);
    // The half-length shrinks from 5.5 px towards 3 as life runs out.
    float r = 3.f + 2.5f * life;
    drawLeaf(cell, c - std::cos(angle) * r, c - std::sin(angle) * r, c + std::cos(angle) * r,
             c + std::sin(angle) * r, r * 0.9f, colours[variant]);
  }
}

}  // namespace

// font1, font2 and digits set no glow or shadow alpha, so only their outline and fill are drawn.
Theme jungleTheme() {
  Theme t;
  t.name = "Jungle";
  t.seed = 101;
  t.blockAnimation = 0;
  t.cellLook = CellLook::Jelly;
  t.sound = SoundFlavour::Wood;
  t.panelFill = rgb8(10, 40, 24);
  t.panelAlpha = 0.72f;
  t.rim = rgb8(150, 120, 60);
  t.rimShine = rgb8(255, 240, 190);
  t.accent = rgb8(150, 220, 110);
  t.fieldTop = rgb8(12, 34, 22);
  t.fieldBottom = rgb8(6, 18, 12);
  t.fieldAlpha = 0.9f;
  t.grid = rgb8(140, 220, 140);
  t.gridAlpha = 0.05f;
  t.wellFill = rgb8(14, 34, 20);

  t.label = {.font = "DejaVuSans-Bold.ttf",
             .size = 15,
             .top = rgb8(236, 250, 200),
             .bottom = rgb8(170, 220, 120),
             .outline = rgb8(8, 26, 12),
             .outlineWidth = 1.5f,
             .glow = rgb8(120, 220, 90),
             .glowAlpha = 0.35f,
             .glowRadius = 6,
             .shadowAlpha = 0.6f,
             .tracking = 2.5f};
  t.title = {.font = "DejaVuSerif-Bold.ttf",
             .size = 70,
             .top = rgb8(250, 255, 190),
             .bottom = rgb8(120, 200, 60),
             .outline = rgb8(12, 40, 10),
             .outlineWidth = 3.f,
             .glow = rgb8(170, 255, 110),
             .glowAlpha = 0.55f,
             .glowRadius = 14,
             .shadowAlpha = 0.7f,
             .shadowX = 3,
             .shadowY = 5,
             .tracking = 4.f,
             .bevel = 0.7f};
  t.heading = {.font = "DejaVuSerif-Bold.ttf",
               .size = 30,
               .top = rgb8(250, 255, 200),
               .bottom = rgb8(140, 210, 80),
               .outline = rgb8(12, 40, 10),
               .outlineWidth = 2.f,
               .glow = rgb8(170, 255, 110),
               .glowAlpha = 0.4f,
               .glowRadius = 9,
               .shadowAlpha = 0.6f,
               .shadowX = 2,
               .shadowY = 3,
               .tracking = 2.f,
               .bevel = 0.6f};
  t.font1 = {.font = "DejaVuSans-Bold.ttf",
             .size = 17,
             .top = rgb8(255, 252, 200),
             .bottom = rgb8(255, 196, 60),
             .outline = rgb8(40, 22, 4),
             .outlineWidth = 2.f,
             .tracking = -0.5f,
             .bevel = 0.5f};
  t.font2 = {.font = "DejaVuSans.ttf",
             .size = 17,
             .top = rgb8(214, 236, 206),
             .bottom = rgb8(168, 204, 160),
             .outline = rgb8(6, 22, 10),
             .outlineWidth = 1.f,
             .tracking = -0.3f};
  t.digits = {.font = "DejaVuSans-Bold.ttf",
              .size = 23,
              .top = rgb8(255, 255, 220),
              .bottom = rgb8(200, 240, 120),
              .outline = rgb8(8, 26, 8),
              .outlineWidth = 1.5f,
              .bevel = 0.5f};
  t.tagline = "DEEP IN THE GREEN";
  t.paintBackdrop = paintBackdrop;
  t.paintBackStuff = paintBackStuff;
  t.paintParticle = paintParticle;
  return t;
}
