/*
 * Creates each effect from the same square wave on the recording mixer and plays each once to
 * learn which sound id it got. After that, take() maps the recorded plays back to effect numbers.
 */
#include "support/heard_effects.h"

#include "audio/sound.h"
#include "support/wave_builder.h"

HeardEffects::HeardEffects() {
  Sound::close();
  if (!Sound::openDevice()) return;
  const std::vector<uint8_t> wave = squareWave(2000);
  for (int effect = FellSound; effect <= ClickSound; ++effect) {
    if (!Sound::createEffect(effect, wave.data(), wave.size())) return;
  }
  for (int effect = FellSound; effect <= ClickSound; ++effect) {
    audio.plays.clear();
    Sound::play(effect);
    // An effect whose play reached no channel keeps id 0, which no created sound carries, so
    // take() never reports it.
    sounds_.push_back(audio.plays.empty() ? 0 : audio.plays.back().sound);
    audio.finishAll();
  }
  audio.plays.clear();
  ready_ = true;
}

HeardEffects::~HeardEffects() {
  Sound::close();
}

std::vector<int> HeardEffects::take() {
  std::vector<int> effects;
  for (const RecordingAudio::Play& play : audio.plays) {
    for (int effect = FellSound; effect <= ClickSound; ++effect) {
      if (sounds_[static_cast<size_t>(effect)] == play.sound) effects.push_back(effect);
    }
  }
  audio.plays.clear();
  audio.finishAll();
  return effects;
}
