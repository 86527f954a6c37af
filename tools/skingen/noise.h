#pragma once
#include <cstdint>

// A small seeded generator so that every run paints and composes exactly the same.
struct Rng {
  uint32_t state;
  explicit Rng(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  uint32_t next();
  float uniform();                  // 0..1
  float range(float lo, float hi);  // lo..hi
  int below(int n);                 // 0..n-1
};

// Smooth value noise in 0..1 and its fractal sum.
float valueNoise(float x, float y, uint32_t seed);
float fbm(float x, float y, uint32_t seed, int octaves);
// A stable per-pixel hash in 0..1 for grain and star fields.
float hash01(int x, int y, uint32_t seed);
