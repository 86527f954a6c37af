/*
 * Seeded random numbers and hashed lattice noise, so every run paints and composes the same. Rng
 * steps a xorshift state, while hash01, valueNoise and fbm derive their values from coordinates
 * and a seed alone, with no shared state.
 */
#include "noise.h"

#include <cmath>

uint32_t Rng::next() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return state;
}
float Rng::uniform() {
  // The top 24 bits divided by 2^24, so the result lies in [0, 1).
  return static_cast<float>(next() >> 8) / 16777216.f;
}
float Rng::range(float lo, float hi) {
  return lo + (hi - lo) * uniform();
}
int Rng::below(int n) {
  // Zero or negative n yields 0 rather than a modulo by zero.
  return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n));
}

namespace {

uint32_t mixBits(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

float lattice(int x, int y, uint32_t seed) {
  uint32_t h =
      mixBits(static_cast<uint32_t>(x) * 0x9E3779B1u ^ mixBits(static_cast<uint32_t>(y) + seed));
  return static_cast<float>(h >> 8) / 16777216.f;
}

float smooth(float t) {
  return t * t * (3.f - 2.f * t);
}

}  // namespace

float hash01(int x, int y, uint32_t seed) {
  return lattice(x, y, seed ^ 0xA511E9B3u);
}

float valueNoise(float x, float y, uint32_t seed) {
  float fx = std::floor(x);
  float fy = std::floor(y);
  int ix = static_cast<int>(fx);
  int iy = static_cast<int>(fy);
  // Smoothstep weights make the blend of the four corners flat at each lattice line.
  float tx = smooth(x - fx);
  float ty = smooth(y - fy);
  float a = lattice(ix, iy, seed);
  float b = lattice(ix + 1, iy, seed);
  float c = lattice(ix, iy + 1, seed);
  float d = lattice(ix + 1, iy + 1, seed);
  float top = a + (b - a) * tx;
  float bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float fbm(float x, float y, uint32_t seed, int octaves) {
  float sum = 0.f;
  float amp = 0.5f;
  float norm = 0.f;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * valueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u);
    norm += amp;
    x = x * 2.03f + 17.1f;
    y = y * 2.03f + 5.7f;
    amp *= 0.5f;
  }
  // Dividing by the summed amplitudes keeps the result in 0..1; three octaves give norm 0.875.
  return sum / norm;
}
