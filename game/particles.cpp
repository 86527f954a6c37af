#include "game/particles.h"

#include <cmath>

#include "core/step_timer.h"
#include "game/animations.h"
#include "game/random.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"

namespace {

constexpr int kParticlesPerBurst = 7;
constexpr uint32_t kStepInterval = 35;
// 3.14 / 180: the flight curves were tuned with this value of pi.
constexpr double kRadiansPerDegree = 0.017444444444444446;

// trunc() toward zero; the clamp only keeps the conversion defined for a particle that has been
// flying absurdly long (gravity takes every particle out of the area long before).
int32_t truncated(double value) {
  constexpr double kLimit = 2.0e9;
  if (value > kLimit) value = kLimit;
  if (value < -kLimit) value = -kLimit;
  return static_cast<int32_t>(std::trunc(value));
}

void move(Particle& p) {
  const double a = p.angle * kRadiansPerDegree;
  const double age = p.age;
  p.x = p.startX + truncated(std::cos(a) * p.speed * age) / 5;
  p.y = p.startY - truncated(std::sin(a) * p.speed * age - 5.0 * age * age) / 5;
}

bool outsideGameArea(const Particle& p, const SkinLayout& l) {
  return p.x + l.particleWidth < l.gameLeft || p.x > l.gameRight ||
         p.y + l.particleHeight < l.gameTop || p.y > l.gameBottom;
}

}  // namespace

void initParticles() {
  animations.particleList.clear();
}

void burstAt(int column, int row) {
  const SkinLayout& l = skinLayout;
  const int32_t x = l.gameLeft + column * l.cellSize - l.particleWidth / 2;
  const int32_t y = l.gameTop + row * l.cellSize + l.particleHeight / 2;
  for (int i = 0; i < kParticlesPerBurst; ++i) {
    Particle p;
    p.speed = 60 + randomBelow(50);
    p.angle = randomBelow(360);
    p.x = p.startX = x;
    p.y = p.startY = y;
    p.variantOffset = randomBelow(l.particleFramesX + 1) * l.particleWidth;
    animations.particleList.push_front(p);
  }
  animations.particleLastFrameOffset = (l.particleFramesY - 1) * l.particleHeight;
}

void particleStep() {
  Animations& a = animations;
  if (a.particleList.empty()) return;
  const uint32_t now = platform::tickCount();
  int steps = 0;
  while (stepDue(a.lastParticleTick, now, kStepInterval)) ++steps;
  const SkinLayout& l = skinLayout;
  Surface& picture = skinPicture(SkinPicture::Particle);
  // Particles fly only inside the game area; the clipped copy cuts them at its edges.
  picture.SetClip(l.gameLeft, l.gameTop, l.gameRight, l.gameBottom);
  for (auto it = a.particleList.begin(); it != a.particleList.end();) {
    Particle& p = *it;
    for (int i = 0; i < steps; ++i) {
      ++p.age;
      p.frameOffset += l.particleHeight;
      if (p.frameOffset > a.particleLastFrameOffset) p.frameOffset = 0;
    }
    move(p);
    if (outsideGameArea(p, l)) {
      it = a.particleList.erase(it);
      continue;
    }
    picture.DrawClipped(display.backBuffer, p.x, p.y, p.variantOffset, p.frameOffset,
                        p.variantOffset + l.particleWidth, p.frameOffset + l.particleHeight);
    ++it;
  }
}

int particleCount() {
  return static_cast<int>(animations.particleList.size());
}
