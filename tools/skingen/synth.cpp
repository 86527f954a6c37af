/*
 * Mixes synthesised sound into a float buffer. addTone and addNoise each add into out and grow it
 * when needed, so calls may overlap in time and come in any order. finish then scales the whole
 * mix to a peak and fades its tail, so it has to run last.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

void addTone(std::vector<float>& out, int rate, float start, float length, float f0, float f1,
             const std::vector<Partial>& partials, float attack, float gain) {
  size_t first = static_cast<size_t>(start * static_cast<float>(rate));
  size_t count = static_cast<size_t>(length * static_cast<float>(rate));
  if (out.size() < first + count) out.resize(first + count, 0.f);
  std::vector<double> phase(partials.size(), 0.0);
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate);
    // The glide is exponential and holds at f1 once t passes length. For 150 to 60 Hz over 0.2 s,
    // at 0.1 s f = 150·√0.4 ≈ 94.9 Hz.
    float f = f0 * std::pow(f1 / f0, std::min(1.f, t / length));
    float env = attack > 0.f ? std::min(1.f, t / attack) : 1.f;
    float sum = 0.f;
    for (size_t p = 0; p < partials.size(); ++p) {
      // Phase is summed step by step for each partial, so a changing pitch never makes the wave
      // jump.
      phase[p] += static_cast<double>(f * partials[p].ratio) / rate;
      sum += partials[p].amp * std::exp(-partials[p].decay * t) *
             static_cast<float>(std::sin(6.283185307179586 * phase[p]));
    }
    out[first + i] += gain * env * sum;
  }
}

void addNoise(std::vector<float>& out, int rate, float start, float length, float gain, float decay,
              float lowpass, float highpass, uint32_t seed) {
  size_t first = static_cast<size_t>(start * static_cast<float>(rate));
  size_t count = static_cast<size_t>(length * static_cast<float>(rate));
  if (out.size() < first + count) out.resize(first + count, 0.f);
  Rng rng(seed);
  float low = 0.f;
  float lowForHigh = 0.f;
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate);
    float white = rng.uniform() * 2.f - 1.f;
    low += lowpass * (white - low);
    lowForHigh += highpass * (low - lowForHigh);
    // The low-pass output minus a slower copy of itself leaves a band-passed noise.
    float band = low - lowForHigh;
    float env = std::min(1.f, t / 0.002f) * std::exp(-decay * t);
    out[first + i] += gain * env * band;
  }
}

void finish(std::vector<float>& out, int rate, float peak) {
  float loudest = 0.f;
  for (float s : out) loudest = std::max(loudest, std::fabs(s));
  if (loudest > 0.f)
    for (float& s : out) s *= peak / loudest;
  // The fade lasts rate/200 samples (220 at 44100, 5 ms) and is capped at the buffer length.
  size_t fade = std::min(out.size(), static_cast<size_t>(rate / 200));
  for (size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}
