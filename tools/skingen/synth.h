#pragma once
#include <cstdint>
#include <vector>

// Small building blocks for synthesising sounds and instrument samples.
struct Partial {
  float ratio;  // of the fundamental
  float amp;
  float decay;  // per second; larger dies faster
};

// Adds a tone of decaying partials whose pitch glides exponentially from f0 to f1.
void addTone(std::vector<float>& out, int rate, float start, float length, float f0, float f1,
             const std::vector<Partial>& partials, float attack, float gain);
// Adds noise through a one-pole low-pass (0..1, 1 = open) and high-pass, decaying exponentially.
void addNoise(std::vector<float>& out, int rate, float start, float length, float gain, float decay,
              float lowpass, float highpass, uint32_t seed);
// Scales so that the loudest sample reaches peak, and fades the last milliseconds to silence.
void finish(std::vector<float>& out, int rate, float peak);
