/*
 * Builds the Space theme: spaceTheme fills a Theme with colours and text styles and hands it three
 * painters from the anonymous namespace, which are reachable only through those fields.
 * paintBackdrop paints a whole background as layers: a gradient, a two-colour noise nebula with
 * dust, two star passes and two planets, each layer drawn over the last. The menu flag changes
 * both the seed and where the planets sit. paintBackStuff draws one frame of a flickering shooting
 * star into a cell, and paintParticle draws a glint that shrinks over its frames. In both, variant
 * indexes a four-colour table, so it must be 0 to 3, and frames must not be zero.
 */
#include <cmath>

#include "scenery.h"
#include "shapes.h"
#include "theme.h"

namespace {

void paintBackdrop(Canvas& canvas, const Theme& theme, bool menu) {
  // The menu's offset of 5 gives the menu backdrop different noise from the game backdrop,
  // although both use the same theme seed.
  uint32_t seed = theme.seed + (menu ? 5u : 0u);
  verticalGradient(canvas, rgb8(4, 6, 22), rgb8(12, 6, 30));
  // A nebula: two colours of warped noise, thin where a low-frequency mask fades it out.
  for (int y = 0; y < canvas.h; ++y)
    for (int x = 0; x < canvas.w; ++x) {
      // One noise unit spans 180 pixels, so x = 360 samples at fx = 2; larger divisors would give
      // broader clouds.
      float fx = static_cast<float>(x) / 180.f;
      float fy = static_cast<float>(y) / 180.f;
      float warp = fbm(fx, fy, seed + 1, 3);
      // The warp value shifts where the cloud is sampled, 1.6 times to the right and once upward,
      // which twists the cloud into streamers.
      float cloud = fbm(fx + warp * 1.6f, fy - warp, seed + 2, 6);
      // The mask samples at 0.45 of the base frequency, offset by 3 in x, so its broad blobs do
      // not line up with the cloud they thin out.
      float mask = fbm(fx * 0.45f + 3.f, fy * 0.45f, seed + 3, 3);
      // Density is zero unless the cloud is above 0.38 and the mask above 0.3. For example, cloud
      // 0.6 and mask 0.5 give (0.484)^1.6 ≈ 0.31, times 0.2 × 2.4, which is about 0.15.
      float density =
          std::pow(std::max(0.f, cloud - 0.38f) * 2.2f, 1.6f) * std::max(0.f, mask - 0.3f) * 2.4f;
      // The tint ramps from purple to blue as warp rises from 0.3 to 0.7; the clamp holds it at
      // the end colours outside that range.
      Rgb tint =
          mix(rgb8(120, 40, 170), rgb8(30, 140, 190), std::clamp((warp - 0.3f) * 2.5f, 0.f, 1.f));
      canvas.addLight(x, y, tint, 0.55f * density);
      // Dust samples at twice the frequency and only counts above 0.55. Squaring leaves sparse
      // specks, and the next line weights them by the same mask as the nebula.
      float dust = std::pow(std::max(0.f, fbm(fx * 2.f, fy * 2.f, seed + 4, 4) - 0.55f) * 3.f, 2.f);
      canvas.addLight(x, y, rgb8(255, 140, 200), 0.12f * dust * mask);
    }
  // The two star passes use their own seeds, so the layers do not fall on the same pixels.
  starField(canvas, seed + 9, 0.0045f, 0.9f);
  starField(canvas, seed + 10, 0.02f, 0.25f);
  // The menu version has a larger big planet (radius 150 against 120), and the small planet sits
  // higher. Both branches keep seeds +20 and +21, so each planet's surface matches.
  if (menu) {
    drawPlanet(canvas, 560.f, 420.f, 150.f, rgb8(120, 170, 230), rgb8(40, 60, 130),
               rgb8(110, 190, 255), seed + 20);
    drawPlanet(canvas, 70.f, 330.f, 30.f, rgb8(230, 170, 120), rgb8(120, 60, 50),
               rgb8(255, 190, 140), seed + 21);
  } else {
    drawPlanet(canvas, 560.f, 430.f, 120.f, rgb8(120, 170, 230), rgb8(40, 60, 130),
               rgb8(110, 190, 255), seed + 20);
    drawPlanet(canvas, 70.f, 420.f, 34.f, rgb8(230, 170, 120), rgb8(120, 60, 50),
               rgb8(255, 190, 140), seed + 21);
  }
}

// Shooting stars: a bright head with a tail pointing up and right, the way they travel.
void paintBackStuff(Canvas& cell, int variant, int frame, int frames) {
  const Rgb colours[4] = {rgb8(150, 200, 255), rgb8(255, 220, 170), rgb8(200, 160, 255),
                          rgb8(170, 255, 230)};
  // The flicker swings between 0.5 and 1.0 once per animation loop. Adding variant to the frame
  // shifts the phase, so the four variants do not pulse together.
  float flicker = 0.75f + 0.25f * std::sin(6.2831853f * static_cast<float>(frame + variant) /
                                           static_cast<float>(frames));
  float hx = 9.f, hy = 23.f;
  for (int y = 0; y < cell.h; ++y)
    for (int x = 0; x < cell.w; ++x) {
      float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // The cell offsets are rotated by 45°: along grows up and to the right of the head at (9,
      // 23), and across measures the distance sideways from that line.
      float along = ((px - hx) * 0.7071f - (py - hy) * 0.7071f);
      float across = ((px - hx) * 0.7071f + (py - hy) * 0.7071f);
      // The tail exists only on the up-right side. It fades by e every 10 px and widens as it
      // goes, since its spread is 0.6 + 0.05 × along.
      float tail = along > 0.f ? std::exp(-along / 10.f) *
                                     std::exp(-across * across / (0.6f + along * 0.05f))
                               : 0.f;
      float head = std::exp(-((px - hx) * (px - hx) + (py - hy) * (py - hy)) / 2.5f);
      float light = (0.7f * tail + 1.2f * head) * flicker;
      // Pixels dimmer than 0.16 are left untouched, and every other pixel is written at full
      // opacity, which gives the star a hard edge instead of a faint haze.
      if (light < 0.16f) continue;
      // Brightness above 1 blends toward white, reaching full white at 2. At the head, with the
      // head term 1.2 and flicker 1, the colour is mixed 20% toward white.
      Rgb c = light > 1.f ? mix(colours[variant], Rgb{1, 1, 1}, std::min(1.f, light - 1.f))
                          : scale(colours[variant], light);
      cell.blend(x, y, c, 1.f);
    }
}

void paintParticle(Canvas& cell, int variant, int frame, int frames) {
  const Rgb colours[4] = {rgb8(140, 210, 255), rgb8(255, 200, 255), rgb8(255, 240, 170),
                          rgb8(160, 255, 220)};
  // life falls linearly from 1 at frame 0 to 1/frames at the last frame, so it never reaches zero.
  float life = 1.f - static_cast<float>(frame) / static_cast<float>(frames);
  // The same half-width is used for both coordinates, which assumes a square cell.
  float c = static_cast<float>(cell.w) * 0.5f;
  // Every life-scaled argument shrinks linearly. At life 0.5 the glint gets 1.85, 1.1 and 3.5 in
  // those slots.
  emitGlint(cell, c, c, 1.1f + 1.5f * life, colours[variant], 0.7f + 0.8f * life, 7.f * life,
            0.12f);
}

}  // namespace

Theme spaceTheme() {
  Theme t;
  t.name = "Space";
  t.seed = 202;
  t.blockAnimation = 1;
  t.cellLook = CellLook::Orb;
  t.sound = SoundFlavour::Synth;
  t.panelFill = rgb8(10, 14, 40);
  t.panelAlpha = 0.7f;
  t.rim = rgb8(110, 130, 170);
  t.rimShine = rgb8(220, 240, 255);
  t.accent = rgb8(90, 180, 255);
  t.fieldTop = rgb8(6, 8, 26);
  t.fieldBottom = rgb8(10, 6, 30);
  t.fieldAlpha = 0.86f;
  t.grid = rgb8(120, 170, 255);
  t.gridAlpha = 0.06f;
  t.wellFill = rgb8(10, 14, 36);

  // Designated initializers must follow the style's declaration order, and any field left out
  // keeps its default.
  t.label = {.font = "DejaVuSans-Bold.ttf",
             .size = 15,
             .top = rgb8(220, 240, 255),
             .bottom = rgb8(130, 190, 255),
             .outline = rgb8(4, 8, 30),
             .outlineWidth = 1.5f,
             .glow = rgb8(80, 160, 255),
             .glowAlpha = 0.45f,
             .glowRadius = 6,
             .shadowAlpha = 0.5f,
             .tracking = 3.f};
  t.title = {.font = "DejaVuSans-Bold.ttf",
             .size = 70,
             .top = rgb8(240, 250, 255),
             .bottom = rgb8(110, 170, 255),
             .outline = rgb8(8, 12, 50),
             .outlineWidth = 3.f,
             .glow = rgb8(90, 150, 255),
             .glowAlpha = 0.7f,
             .glowRadius = 16,
             .shadowAlpha = 0.6f,
             .shadowX = 3,
             .shadowY = 5,
             .tracking = 6.f,
             .bevel = 0.7f};
  t.heading = {.font = "DejaVuSans-Bold.ttf",
               .size = 30,
               .top = rgb8(240, 250, 255),
               .bottom = rgb8(120, 180, 255),
               .outline = rgb8(8, 12, 50),
               .outlineWidth = 2.f,
               .glow = rgb8(90, 150, 255),
               .glowAlpha = 0.55f,
               .glowRadius = 9,
               .shadowAlpha = 0.6f,
               .shadowX = 2,
               .shadowY = 3,
               .tracking = 3.f,
               .bevel = 0.6f};
  // font1, font2 and digits give no glow or shadow fields, so those keep the style's defaults.
  t.font1 = {.font = "DejaVuSans-Bold.ttf",
             .size = 17,
             .top = rgb8(255, 250, 200),
             .bottom = rgb8(255, 190, 70),
             .outline = rgb8(40, 20, 60),
             .outlineWidth = 2.f,
             .tracking = -0.5f,
             .bevel = 0.5f};
  t.font2 = {.font = "DejaVuSans.ttf",
             .size = 17,
             .top = rgb8(190, 200, 230),
             .bottom = rgb8(150, 160, 205),
             .outline = rgb8(4, 6, 20),
             .outlineWidth = 1.f,
             .tracking = -0.3f};
  t.digits = {.font = "DejaVuSansMono-Bold.ttf",
              .size = 24,
              .top = rgb8(235, 250, 255),
              .bottom = rgb8(110, 200, 255),
              .outline = rgb8(6, 12, 40),
              .outlineWidth = 1.5f,
              .bevel = 0.5f};
  t.tagline = "A GAME AMONG THE STARS";
  t.paintBackdrop = paintBackdrop;
  t.paintBackStuff = paintBackStuff;
  t.paintParticle = paintParticle;
  return t;
}
