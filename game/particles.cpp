#include "game/particles.h"

#include <cmath>

#include "game/random_range.h"
#include "gfx/video.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"
#include "skin/skin_loader.h"

std::list<Particle> particleList;
uint32_t lastParticleTick = 0;
int32_t particleLastFrameOffset = 0;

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

void drawClippedToGameArea(Surface& picture, const Particle& p, const SkinLayout& l) {
  int32_t x = p.x;
  int32_t y = p.y;
  int32_t left = p.variantOffset;
  int32_t top = p.frameOffset;
  int32_t right = left + l.particleWidth;
  int32_t bottom = top + l.particleHeight;
  if (right - left + x > l.gameRight) right = l.gameRight - x + left;
  if (x < l.gameLeft) {
    left += l.gameLeft - x;
    x = l.gameLeft;
  }
  if (y < l.gameTop) {
    top += l.gameTop - y;
    y = l.gameTop;
  }
  if (bottom - top + y > l.gameBottom) bottom = l.gameBottom - y + top;
  picture.Draw(backBuffer, x, y, left, top, right, bottom);
}

}  // namespace

void initParticles() {
  particleList.clear();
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
    p.variantOffset = randomRange(l.particleFramesX + 1) * l.particleWidth;
    particleList.push_front(p);
  }
  particleLastFrameOffset = (l.particleFramesY - 1) * l.particleHeight;
}

void particleStep() {
  if (particleList.empty()) return;
  const uint32_t now = platform::tickCount();
  const bool due = now - lastParticleTick > kStepInterval;
  if (due) lastParticleTick = now;
  const SkinLayout& l = skinLayout;
  Surface& picture = skinPicture(SkinPicture::Particle);
  for (auto it = particleList.begin(); it != particleList.end();) {
    Particle& p = *it;
    if (due) {
      ++p.age;
      p.frameOffset += l.particleHeight;
      if (p.frameOffset > particleLastFrameOffset) p.frameOffset = 0;
    }
    move(p);
    if (outsideGameArea(p, l)) {
      it = particleList.erase(it);
      continue;
    }
    drawClippedToGameArea(picture, p, l);
    ++it;
  }
}

int particleCount() {
  return static_cast<int>(particleList.size());
}
