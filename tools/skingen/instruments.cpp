/*
 * Synthesises the XM instruments from sine sums, decaying partials and filtered noise. Each maker
 * builds a float wave, and looped or oneShot turns it into an instrument: toPcm scales it to
 * 16-bit PCM and tune sets the note offset for kSampleRate. Looped waves hold whole cycles so that
 * the loop can span the entire sample.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Samples in one cycle of a pitched wave; kSampleRate is 128 times the pluck's base frequency, so
// one such period plays at that pitch.
constexpr int kPeriod = 128;

void tune(XmSample& s) {
  // Playing C-4 must step through the sample at kSampleRate: 8363 Hz x 2^(semitones / 12).
  double semitones = 12.0 * std::log2(kSampleRate / 8363.0);
  int whole = static_cast<int>(std::floor(semitones));
  s.relativeNote = static_cast<int8_t>(whole);
  s.finetune = static_cast<int8_t>(std::lround((semitones - whole) * 128.0));
}

std::vector<int16_t> toPcm(const std::vector<float>& v, float peak) {
  float loudest = 0.f;
  for (float x : v) loudest = std::max(loudest, std::fabs(x));
  // A silent wave keeps gain 0 instead of dividing by zero. Otherwise the loudest sample lands at
  // peak of full scale: loudest 0.5 with peak 0.9 gives gain 58980.6, and that sample becomes
  // 29490.
  float gain = loudest > 0.f ? peak * 32767.f / loudest : 0.f;
  std::vector<int16_t> out(v.size());
  for (size_t i = 0; i < v.size(); ++i) out[i] = static_cast<int16_t>(std::lround(v[i] * gain));
  return out;
}

XmInstrument looped(const char* name, std::vector<float> wave,
                    std::vector<std::pair<uint16_t, uint16_t>> env, int sustain, uint16_t fadeout,
                    uint8_t volume) {
  XmInstrument ins;
  ins.name = name;
  ins.sample.data = toPcm(wave, 0.9f);
  ins.sample.loopStart = 0;
  // The loop covers the whole wave from its first sample, so every looped maker must fill a whole
  // number of cycles.
  ins.sample.loopLength = static_cast<uint32_t>(wave.size());
  ins.sample.volume = volume;
  tune(ins.sample);
  ins.envelope = std::move(env);
  ins.sustainPoint = sustain;
  ins.fadeout = fadeout;
  return ins;
}

XmInstrument oneShot(const char* name, const std::vector<float>& wave, uint8_t volume) {
  XmInstrument ins;
  ins.name = name;
  ins.sample.data = toPcm(wave, 0.9f);
  ins.sample.volume = volume;
  tune(ins.sample);
  return ins;
}

}  // namespace

XmInstrument makePad(const char* name, float brightness, float detune) {
  // Three saws a few cents apart; over the 128 periods of the loop each completes a whole number
  // of cycles, which keeps the chorus moving and the loop seamless.
  const int cycles = 128;
  const int length = kPeriod * cycles;
  std::vector<float> wave(length, 0.f);
  // Detune is truncated to whole cycles, so 2.7 behaves as 2; the voices then run 128, 130 and 126
  // cycles across the 16384-sample loop.
  const int voices[3] = {cycles, cycles + static_cast<int>(detune),
                         cycles - static_cast<int>(detune)};
  for (int v = 0; v < 3; ++v)
    for (int h = 1; h <= 24; ++h) {
      // Brightness widens the roll-off: at 0 the factor is exp(-h / 3), at 1 it is exp(-h / 11).
      double amp = (1.0 / h) * std::exp(-static_cast<double>(h) / (3.0 + 8.0 * brightness));
      double phase = 0.7 * v * h;
      for (int i = 0; i < length; ++i)
        wave[i] += static_cast<float>(amp * std::sin(kTwoPi * voices[v] * h * i / length + phase));
    }
  return looped(name, wave, {{0, 0}, {24, 48}, {60, 40}, {120, 0}}, 2, 380, 48);
}

XmInstrument makeBass(const char* name, float brightness) {
  std::vector<float> wave(kPeriod * 4, 0.f);
  for (int h = 1; h <= 16; ++h) {
    double amp =
        (h % 2 ? 1.0 : 0.55) / h * std::exp(-static_cast<double>(h) / (2.0 + 5.0 * brightness));
    for (size_t i = 0; i < wave.size(); ++i)
      wave[i] += static_cast<float>(amp * std::sin(kTwoPi * 4 * h * static_cast<double>(i) /
                                                   static_cast<double>(wave.size())));
  }
  return looped(name, wave, {{0, 64}, {6, 50}, {30, 36}, {60, 0}}, 2, 1200, 60);
}

XmInstrument makePluck(const char* name, PluckKind kind) {
  // The same frequency as kSampleRate / 128, so this unlooped note sounds at its own pitch when
  // played at C-4.
  const double f = 261.6255653;
  double seconds = kind == PluckKind::Bell ? 1.6 : 1.0;
  size_t length = static_cast<size_t>(seconds * kSampleRate);
  std::vector<float> wave(length, 0.f);
  struct P {
    double ratio, amp, decay;
  };
  std::vector<P> parts;
  switch (kind) {
    case PluckKind::Marimba:
      // Each part is a frequency ratio to f, a starting amplitude and an exponential decay rate
      // per second.
      parts = {{1, 1, 5}, {3.99, 0.3, 18}, {9.9, 0.08, 40}};
      break;
    case PluckKind::Bell:
      parts = {{1, 1, 2.2}, {2.01, 0.4, 3.5}, {2.76, 0.45, 4}, {5.4, 0.25, 7}, {8.93, 0.12, 11}};
      break;
    case PluckKind::Piano:
      parts = {{1, 1, 2.5}, {2, 0.5, 3.5}, {3, 0.22, 5}, {4, 0.1, 7}, {5, 0.05, 9}};
      break;
    case PluckKind::Synth:
      parts = {{1, 1, 4}, {2, 0.6, 6}, {3, 0.4, 8}, {4, 0.3, 10}, {5, 0.2, 12}, {6, 0.12, 14}};
      break;
  }
  for (size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // A 2 ms fade-in starts the note from zero, and the 50 ms tail brings the last sample to zero:
    // 25 ms before the end, tail is 0.5.
    double attack = std::min(1.0, t / 0.002);
    double sum = 0;
    for (const P& p : parts)
      sum += p.amp * std::exp(-p.decay * t) * std::sin(kTwoPi * f * p.ratio * t);
    double tail = std::min(1.0, (seconds - t) / 0.05);
    wave[i] = static_cast<float>(sum * attack * tail);
  }
  return oneShot(name, wave, 56);
}

XmInstrument makeLead(const char* name, float pulseWidth, float softness) {
  std::vector<float> wave(kPeriod * 2, 0.f);
  for (int h = 1; h <= 20; ++h) {
    // A band-limited pulse blended with a triangle; softness rolls the upper harmonics off.
    double pulse = 2.0 / (h * 3.14159265) * std::sin(h * 3.14159265 * pulseWidth);
    // Odd harmonics only, with alternating signs: h = 1 gives +, h = 3 gives -, h = 5 gives +
    // again.
    double tri = (h % 2) ? 8.0 / (3.14159265 * 3.14159265 * h * h) * ((h / 2) % 2 ? -1 : 1) : 0.0;
    double amp = (1.0 - softness) * pulse + softness * tri;
    amp *= std::exp(-static_cast<double>(h) / 9.0);
    for (size_t i = 0; i < wave.size(); ++i)
      wave[i] += static_cast<float>(amp * std::cos(kTwoPi * 2 * h * static_cast<double>(i) /
                                                   static_cast<double>(wave.size())));
  }
  return looped(name, wave, {{0, 0}, {3, 60}, {16, 44}, {40, 0}}, 2, 900, 54);
}

XmInstrument makeKick(const char* name) {
  size_t length = static_cast<size_t>(0.32 * kSampleRate);
  std::vector<float> wave(length);
  double phase = 0;
  for (size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The pitch falls from 165 Hz at the start toward 45 Hz; phase is accumulated per sample so
    // the sweep stays continuous.
    double f = 45.0 + 120.0 * std::exp(-t * 28.0);
    phase += f / kSampleRate;
    wave[i] = static_cast<float>(std::sin(kTwoPi * phase) * std::exp(-t * 9.0) *
                                 std::min(1.0, t / 0.001));
  }
  return oneShot(name, wave, 64);
}

XmInstrument makeSnare(const char* name, float tone) {
  size_t length = static_cast<size_t>(0.25 * kSampleRate);
  std::vector<float> wave(length);
  Rng rng(99);
  double low = 0;
  for (size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double white = rng.uniform() * 2.0 - 1.0;
    // A one-pole low-pass with coefficient 0.5 and a fixed seed; subtracting 0.6 of it from the
    // white noise tilts the noise toward the highs, and tone blends that noise with a 190 Hz body.
    low += 0.5 * (white - low);
    double noise = (white - low * 0.6) * std::exp(-t * 18.0);
    double body = std::sin(kTwoPi * 190.0 * t) * std::exp(-t * 30.0);
    wave[i] = static_cast<float>((noise * (1.0 - tone) + body * tone) * std::min(1.0, t / 0.001));
  }
  return oneShot(name, wave, 52);
}

XmInstrument makeHat(const char* name, float length) {
  size_t count = static_cast<size_t>(length * kSampleRate);
  std::vector<float> wave(count);
  Rng rng(7);
  double previous = 0;
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double white = rng.uniform() * 2.0 - 1.0;
    double high = white - previous;  // a first difference leaves mostly the hiss
    previous = white;
    // The decay is scaled by length in seconds, so the envelope reaches exp(-4) at the sample's
    // end whatever its length.
    wave[i] = static_cast<float>(high * std::exp(-t * 4.0 / length) * std::min(1.0, t / 0.0005));
  }
  return oneShot(name, wave, 36);
}
