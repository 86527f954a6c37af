#include "sounds.h"

#include "synth.h"

namespace {

// Peaks of the effects, mastered below the music's (about 0.47 of full scale): an effect over
// the loudest passage of a module still stays clear of full scale.
constexpr float kLoudPeak = 0.42f;   // a landing, a removal
constexpr float kQuietPeak = 0.32f;  // a colour cycle, a menu click

// The body of a struck note in each flavour: wood bars, a synth, glass, a soft mallet.
std::vector<Partial> timbre(SoundFlavour flavour, float decayScale) {
  switch (flavour) {
    case SoundFlavour::Wood:
      return {{1.f, 1.f, 14.f * decayScale},
              {3.98f, 0.35f, 40.f * decayScale},
              {9.9f, 0.1f, 80.f * decayScale}};
    case SoundFlavour::Synth:
      return {{1.f, 1.f, 9.f * decayScale},
              {2.f, 0.45f, 14.f * decayScale},
              {3.f, 0.3f, 20.f * decayScale},
              {5.f, 0.12f, 30.f * decayScale}};
    case SoundFlavour::Glass:
      return {{1.f, 1.f, 6.f * decayScale},
              {2.76f, 0.5f, 10.f * decayScale},
              {5.4f, 0.28f, 18.f * decayScale},
              {8.93f, 0.14f, 30.f * decayScale}};
    case SoundFlavour::Soft:
    default:
      return {{1.f, 1.f, 10.f * decayScale},
              {2.f, 0.22f, 18.f * decayScale},
              {3.f, 0.06f, 28.f * decayScale}};
  }
}

float pitchOf(SoundFlavour flavour) {
  switch (flavour) {
    case SoundFlavour::Wood:
      return 523.25f;  // C5
    case SoundFlavour::Synth:
      return 587.33f;  // D5
    case SoundFlavour::Glass:
      return 659.26f;  // E5
    default:
      return 440.f;  // A4
  }
}

}  // namespace

Bytes makeClick(SoundFlavour flavour) {
  std::vector<float> s;
  float f = pitchOf(flavour) * 2.f;
  addTone(s, kEffectRate, 0.f, 0.06f, f, f, timbre(flavour, 4.f), 0.001f, 0.8f);
  addNoise(s, kEffectRate, 0.f, 0.015f, 0.25f, 300.f, 0.6f, 0.2f, 7);
  finish(s, kEffectRate, kQuietPeak);
  return encodeWav(s, kEffectRate);
}

Bytes makeRotate(SoundFlavour flavour) {
  std::vector<float> s;
  float f = pitchOf(flavour);
  // Two quick notes a fifth apart, the second a touch quieter: a light "tick-tock" upward.
  addTone(s, kEffectRate, 0.f, 0.09f, f, f * 1.04f, timbre(flavour, 2.f), 0.002f, 0.8f);
  addTone(s, kEffectRate, 0.035f, 0.09f, f * 1.5f, f * 1.52f, timbre(flavour, 2.2f), 0.002f, 0.6f);
  finish(s, kEffectRate, kQuietPeak);
  return encodeWav(s, kEffectRate);
}

Bytes makeFell(SoundFlavour flavour) {
  std::vector<float> s;
  // A low thump with a dropping pitch, a little knock of noise, and a low note of the skin's
  // timbre.
  addTone(s, kEffectRate, 0.f, 0.2f, 150.f, 60.f, {{1.f, 1.f, 22.f}, {2.f, 0.2f, 40.f}}, 0.002f,
          1.f);
  addNoise(s, kEffectRate, 0.f, 0.08f, 0.5f, 60.f, 0.15f, 0.02f, 11);
  addTone(s, kEffectRate, 0.f, 0.16f, pitchOf(flavour) * 0.5f, pitchOf(flavour) * 0.5f,
          timbre(flavour, 2.5f), 0.002f, 0.25f);
  finish(s, kEffectRate, kLoudPeak);
  return encodeWav(s, kEffectRate);
}

Bytes makeCrush(SoundFlavour flavour) {
  std::vector<float> s;
  float f = pitchOf(flavour);
  // A bright rising arpeggio of a major chord over a shimmer of noise: a reward, not a crash.
  const float steps[4] = {1.f, 1.26f, 1.5f, 2.f};
  for (int i = 0; i < 4; ++i)
    addTone(s, kEffectRate, 0.045f * static_cast<float>(i), 0.42f - 0.04f * static_cast<float>(i),
            f * steps[i], f * steps[i], timbre(flavour, 0.9f), 0.003f, 0.55f);
  addNoise(s, kEffectRate, 0.f, 0.3f, 0.22f, 12.f, 0.9f, 0.5f, 23);
  addTone(s, kEffectRate, 0.f, 0.12f, 220.f, 110.f, {{1.f, 1.f, 25.f}}, 0.002f, 0.5f);
  finish(s, kEffectRate, kLoudPeak);
  return encodeWav(s, kEffectRate);
}
