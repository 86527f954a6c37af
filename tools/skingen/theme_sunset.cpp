#include <cmath>

#include "scenery.h"
#include "shapes.h"
#include "theme.h"

namespace {

// kHorizon is the row where sky gives way to water. The sun's centre and the island baseline are
// also measured from it.
constexpr float kHorizon = 330.f;

// The top of the trunk sits lean × height to the side of the base. For example, the left palm with
// height 330 and lean 0.3 puts its crown 99 px to the right.
void palm(Canvas& canvas, float baseX, float baseY, float height, float lean, Rgb colour) {
  // The trunk bends as it rises; fronds arch out from the crown and droop, each a rib with
  // leaflets on both sides that shorten towards the tip.
  float topX = baseX + lean * height, topY = baseY - height;
  // Each dot fills a circle whose bounding box is padded by one pixel, so its anti-aliased edge is
  // not clipped.
  auto dot = [&](float x, float y, float r) {
    fillShape(
        canvas, static_cast<int>(x - r) - 1, static_cast<int>(y - r) - 1,
        static_cast<int>(x + r) + 1, static_cast<int>(y + r) + 1,
        [&](float px, float py) { return sdCircle(px, py, x, y, r); },
        [&](float, float) { return colour; });
  };
  // The trunk is about 250 overlapping dots. The lean grows with t², so the trunk rises straight
  // at the base and curves near the crown, while its radius tapers from 7 to 3.15.
  for (float t = 0.f; t <= 1.f; t += 0.004f)
    dot(baseX + lean * height * t * t, baseY - height * t, 7.f * (1.f - 0.55f * t));
  for (int f = 0; f < 11; ++f) {
    // The 11 fronds start at angles from -3.0 to +3.0 radians in steps of 0.6, which fans them
    // almost all the way round the crown.
    float a = -3.0f + 0.6f * static_cast<float>(f);
    // Frond lengths vary between 70 and 120 px, following sin(1.7f).
    float len = 95.f + 25.f * std::sin(static_cast<float>(f) * 1.7f);
    float x = topX, y = topY;
    float dir = a;
    // In screen coordinates, where y points down, a growing angle turns right-pointing fronds
    // downward and a shrinking angle turns left-pointing ones downward. The bend's sign therefore
    // makes every frond droop.
    float bend = std::cos(a) > 0.f ? 0.012f : -0.012f;
    for (float s = 0.f; s < len; s += 1.5f) {
      float u = s / len;
      float nx = x + std::cos(dir) * 1.5f, ny = y + std::sin(dir) * 1.5f;
      // The curl rate grows from half to one and a half times bend along the frond, so the tips
      // hang more steeply than the base.
      dir += bend * (0.5f + u);
      // The rib thins from 1.6 px at the crown to 0.64 px at the tip.
      dot(nx, ny, 1.6f * (1.f - 0.6f * u));
      // Only every third 1.5 px step carries leaflets, one on each side.
      if (static_cast<int>(s / 1.5f) % 3 == 0) {
        // Leaflet length follows a sine arch that is 5.5 px at the crown and peaks near u ≈ 0.38.
        // From u ≈ 0.84 the clamped argument reaches π, so the tip has no leaflets.
        float leaf = 22.f * std::sin(3.1415927f * std::min(1.f, u * 1.1f + 0.08f));
        for (int side = -1; side <= 1; side += 2) {
          // Leaflets sit 1.1 rad either side of the rib, both turned a further 0.35 rad. Each end
          // is also pushed down by 0.35 of its length, so it hangs.
          float la = dir + static_cast<float>(side) * 1.1f + 0.35f;
          drawLeaf(canvas, nx, ny, nx + std::cos(la) * leaf,
                   ny + std::sin(la) * leaf + leaf * 0.35f, 4.f, colour);
        }
      }
      x = nx;
      y = ny;
    }
  }
}

void paintBackdrop(Canvas& canvas, const Theme& theme, bool menu) {
  // The menu adds 7 to the seed, so its clouds, hills and glints differ from the game backdrop.
  uint32_t seed = theme.seed + (menu ? 7u : 0u);
  float sunX = 530.f;
  const Rgb sky[4] = {rgb8(34, 16, 64), rgb8(110, 36, 100), rgb8(226, 90, 90), rgb8(255, 176, 90)};
  for (int y = 0; y < canvas.h; ++y)
    for (int x = 0; x < canvas.w; ++x) {
      size_t i = canvas.index(x, y);
      // Every pixel is set fully opaque, because the backdrop is a solid base for everything drawn
      // over it.
      canvas.a[i] = 1.f;
      float fy = static_cast<float>(y);
      if (fy < kHorizon) {
        float t = fy / kHorizon;
        // The sky is split into three bands: t from 0 to 0.45, from 0.45 to 0.8, and from 0.8 to
        // 1. For example, y = 297 gives t = 0.9, which is halfway from sky[2] to sky[3].
        Rgb c = t < 0.45f ? mix(sky[0], sky[1], t / 0.45f)
                          : (t < 0.8f ? mix(sky[1], sky[2], (t - 0.45f) / 0.35f)
                                      : mix(sky[2], sky[3], (t - 0.8f) / 0.2f));
        // Long thin clouds lit from below.
        float cloud = fbm(static_cast<float>(x) / 220.f, fy / 26.f, seed, 5);
        // Noise stretched 220 px across and 26 px down makes long horizontal streaks. Only values
        // above 0.52 count, and they fade out toward the top until t reaches 0.625.
        float band = std::max(0.f, cloud - 0.52f) * 3.f * std::min(1.f, t * 1.6f);
        // Clouds are pink near the horizon and purple near the top, and they never cover more than
        // 75% of the sky colour.
        c = mix(c, mix(rgb8(255, 150, 140), rgb8(120, 50, 110), 1.f - t), std::min(0.75f, band));
        canvas.c[i] = c;
      } else {
        // t is 0 at the horizon and 1 at row 480.
        float t = (fy - kHorizon) / (480.f - kHorizon);
        // The 0.6 power makes the water darken fast just below the horizon and slowly after that.
        Rgb c = mix(rgb8(150, 60, 90), rgb8(24, 12, 40), std::pow(t, 0.6f));
        // Glitter on the water under the sun, broken into short wavy strokes.
        float wave = valueNoise(static_cast<float>(x) / (10.f + 30.f * t), fy / 2.2f, seed + 5);
        // A Gaussian centred on the sun's column limits the glitter. Its width grows from 40 px at
        // the horizon to 200 px at the bottom.
        float column =
            std::exp(-std::pow((static_cast<float>(x) - sunX) / (40.f + 160.f * t), 2.f));
        // Only wave values above 0.55 glitter. Squaring leaves a few sharp highlights.
        float glitter = std::pow(std::max(0.f, wave - 0.55f) * 2.2f, 2.f) * column;
        c = add(c, scale(rgb8(255, 200, 120), 0.9f * glitter));
        canvas.c[i] = c;
      }
    }
  // The sun sits half under the horizon, with a wide warm glow.
  for (int y = 0; y < static_cast<int>(kHorizon); ++y)
    for (int x = 0; x < canvas.w; ++x) {
      // The disc is centred 10 px above the horizon, and the loop stops at the horizon, so nothing
      // is drawn below it.
      float d = std::hypot(static_cast<float>(x) - sunX, static_cast<float>(y) - kHorizon + 10.f);
      // The glow falls off exponentially: at 110 px from the centre its strength is 0.55 × 0.37 ≈
      // 0.2.
      canvas.addLight(x, y, rgb8(255, 170, 90), 0.55f * std::exp(-d / 110.f));
      if (d < 70.f) {
        // In the lowest 40 rows of the disc, every row whose distance above the horizon, mod 9, is
        // under 3 is left out. For example, y = 329 (distance 1) is a gap and y = 326 (distance 4)
        // is drawn.
        float stripe = (static_cast<float>(y) > kHorizon - 40.f &&
                        static_cast<int>(kHorizon - static_cast<float>(y)) % 9 < 3)
                           ? 0.f
                           : 1.f;
        // The disc runs from y = 250 to 330, so the colour goes from pale yellow at its top to
        // orange at the horizon; y = 290 is an even mix.
        canvas.blend(x, y,
                     mix(rgb8(255, 240, 160), rgb8(255, 140, 80),
                         (static_cast<float>(y) - (kHorizon - 80.f)) / 80.f),
                     coverage(d - 70.f) * stripe);
      }
    }
  // Distant islands and the palms, as silhouettes against the light.
  Rgb far = rgb8(70, 26, 70);
  // The hills stand on the horizon only left of x = 440, leaving the sun clear. Their height is at
  // most 18 × (fbm + 0.3), shaped by a slow sine.
  for (int x = 0; x < canvas.w; ++x) {
    float hill = 18.f * std::max(0.f, std::sin(static_cast<float>(x) / 90.f + 1.f)) *
                 (fbm(static_cast<float>(x) / 60.f, 0.f, seed + 9, 3) + 0.3f);
    // Each column is filled solid from the hill's top down to the horizon row.
    for (int y = static_cast<int>(kHorizon - hill); y < static_cast<int>(kHorizon); ++y)
      if (x < 440) canvas.blend(x, y, far, 1.f);
  }
  Rgb near = rgb8(26, 10, 30);
  // The outer palms lean inward: positive lean at the left edge, negative at the right. The menu
  // adds a third, shorter palm.
  palm(canvas, 30.f, 500.f, 330.f, 0.3f, near);
  palm(canvas, 640.f, 500.f, 250.f, -0.35f, near);
  if (menu) palm(canvas, 120.f, 500.f, 210.f, 0.15f, near);
  // Seeding from the backdrop seed makes the 14 glints land in the same places every run,
  // scattered over the top 120 rows.
  Rng rng(seed);
  for (int i = 0; i < 14; ++i)
    drawGlint(canvas, rng.range(0.f, 640.f), rng.range(0.f, 120.f), 0.8f, rgb8(255, 230, 220),
              rng.range(0.3f, 0.7f), 0.f);
}

// Hibiscus petals tumbling in the warm wind.
void paintBackStuff(Canvas& cell, int variant, int frame, int frames) {
  const Rgb colours[4] = {rgb8(240, 110, 140), rgb8(255, 170, 90), rgb8(230, 140, 200),
                          rgb8(255, 210, 120)};
  // phase goes through one full turn over the animation, so the last frame leads smoothly back to
  // the first.
  float phase = 6.2831853f * static_cast<float>(frame) / static_cast<float>(frames);
  float turn = std::cos(phase);
  // The petal rocks 0.4 rad either way, and each variant starts from its own angle, 0.8 rad apart.
  float angle = 0.4f * std::sin(phase) + static_cast<float>(variant) * 0.8f;
  float c = static_cast<float>(cell.w) * 0.5f;
  // The width shrinks with |cos| to fake a petal flipping over, from 7 px face-on down to 2.1 px
  // edge-on. The petal is darker (0.65 instead of 0.85) while its back shows.
  float w = 7.f * (0.3f + 0.7f * std::fabs(turn));
  Rgb colour = scale(colours[variant], turn > 0.f ? 0.85f : 0.65f);
  fillShape(
      cell, 0, 0, cell.w, cell.h,
      [&](float px, float py) {
        float dx = px - c, dy = py - c;
        float u = dx * std::cos(angle) + dy * std::sin(angle);
        float v = -dx * std::sin(angle) + dy * std::cos(angle);
        // This is an ellipse with semi-axes 9 and w. Its normalised distance minus 1, times min(9,
        // w), is roughly a distance in pixels, so the edge anti-aliases at every width.
        return (std::hypot(u / 9.f, v / std::max(1.f, w)) - 1.f) * std::min(9.f, w);
      },
      [&](float px, float py) {
        // The centre is mixed 25% toward cream, fading to the plain colour 9 px out.
        float d = std::hypot(px - c, py - c) / 9.f;
        return mix(mix(colour, Rgb{1, 1, 0.9f}, 0.25f), colour, d);
      });
}

void paintParticle(Canvas& cell, int variant, int frame, int frames) {
  const Rgb colours[4] = {rgb8(255, 200, 110), rgb8(255, 140, 110), rgb8(255, 240, 180),
                          rgb8(255, 150, 200)};
  // life falls from 1 toward 1/frames, so the glint shrinks and dims as the animation runs.
  float life = 1.f - static_cast<float>(frame) / static_cast<float>(frames);
  float c = static_cast<float>(cell.w) * 0.5f;
  emitGlint(cell, c, c, 1.2f + 1.4f * life, colours[variant], 0.7f + 0.7f * life, 6.f * life,
            0.13f);
}

}  // namespace

Theme sunsetTheme() {
  Theme t;
  t.name = "Sunset";
  t.seed = 404;
  t.blockAnimation = 1;
  t.cellLook = CellLook::Candy;
  t.sound = SoundFlavour::Soft;
  t.panelFill = rgb8(40, 14, 44);
  t.panelAlpha = 0.74f;
  t.rim = rgb8(200, 130, 90);
  t.rimShine = rgb8(255, 230, 190);
  t.accent = rgb8(255, 170, 120);
  t.fieldTop = rgb8(30, 12, 40);
  t.fieldBottom = rgb8(18, 8, 28);
  t.fieldAlpha = 0.88f;
  t.grid = rgb8(255, 190, 160);
  t.gridAlpha = 0.06f;
  t.wellFill = rgb8(30, 10, 32);

  t.label = {.font = "DejaVuSans-Bold.ttf",
             .size = 15,
             .top = rgb8(255, 240, 210),
             .bottom = rgb8(255, 180, 130),
             .outline = rgb8(40, 10, 30),
             .outlineWidth = 1.5f,
             .glow = rgb8(255, 130, 100),
             .glowAlpha = 0.35f,
             .glowRadius = 6,
             .shadowAlpha = 0.5f,
             .tracking = 3.f};
  // The title and heading use a serif bold italic, while labels and body text stay sans.
  t.title = {.font = "DejaVuSerif-BoldItalic.ttf",
             .size = 70,
             .top = rgb8(255, 246, 180),
             .bottom = rgb8(255, 120, 80),
             .outline = rgb8(60, 12, 40),
             .outlineWidth = 3.f,
             .glow = rgb8(255, 100, 120),
             .glowAlpha = 0.6f,
             .glowRadius = 16,
             .shadowAlpha = 0.6f,
             .shadowX = 3,
             .shadowY = 5,
             .tracking = 3.f,
             .bevel = 0.7f};
  t.heading = {.font = "DejaVuSerif-BoldItalic.ttf",
               .size = 30,
               .top = rgb8(255, 246, 190),
               .bottom = rgb8(255, 140, 90),
               .outline = rgb8(60, 12, 40),
               .outlineWidth = 2.f,
               .glow = rgb8(255, 100, 120),
               .glowAlpha = 0.45f,
               .glowRadius = 9,
               .shadowAlpha = 0.6f,
               .shadowX = 2,
               .shadowY = 3,
               .tracking = 2.f,
               .bevel = 0.6f};
  t.font1 = {.font = "DejaVuSans-Bold.ttf",
             .size = 17,
             .top = rgb8(255, 250, 200),
             .bottom = rgb8(255, 170, 80),
             .outline = rgb8(70, 16, 30),
             .outlineWidth = 2.f,
             .tracking = -0.5f,
             .bevel = 0.5f};
  t.font2 = {.font = "DejaVuSans.ttf",
             .size = 17,
             .top = rgb8(240, 210, 220),
             .bottom = rgb8(210, 170, 190),
             .outline = rgb8(24, 6, 20),
             .outlineWidth = 1.f,
             .tracking = -0.3f};
  t.digits = {.font = "DejaVuSans-Bold.ttf",
              .size = 23,
              .top = rgb8(255, 250, 210),
              .bottom = rgb8(255, 160, 90),
              .outline = rgb8(50, 10, 30),
              .outlineWidth = 1.5f,
              .bevel = 0.5f};
  t.tagline = "WHERE THE DAY MELTS";
  t.paintBackdrop = paintBackdrop;
  t.paintBackStuff = paintBackStuff;
  t.paintParticle = paintParticle;
  return t;
}
