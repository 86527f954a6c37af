#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/audio_device.h"

enum SoundEffectIndex : int { FellSound = 0, CrushSound = 1, RotateSound = 2, ClickSound = 3 };

// One effect: its sound converted once into the mixer, and a fixed group of mixer channels, one
// per copy that may play at the same time.
class SoundEffect {
 public:
  // Releases what the effect held, then converts the WAV image; false when the image is not a
  // usable WAV or the device refuses its format.
  bool create(const uint8_t* image, size_t length, int copies, int firstChannel);
  void release();
  // Starts the first idle copy from the beginning; dropped when every copy is busy.
  void play();
  bool loaded() const { return sound_ != 0; }

 private:
  platform::SoundId sound_ = 0;
  int firstChannel_ = 0;
  int copies_ = 0;
};

namespace Sound {

// "Fell.wav" ... "Click.wav"; nullptr for any other index.
const char* effectFile(int effect);

// Opens the mixer and loads the effects; false (and the game silent) when there is no device.
bool open();
// The device half of open, without loading anything.
bool openDevice();
// Loads the four effects from the current skin (the Space skin as the fall-back); an effect
// neither has stays silent, with a line on stderr. False when one is missing, and (with nothing
// done) while the device is not open.
bool loadEffects();
void play(int effect);
void close();

bool ready();
// Makes one effect straight from a WAV image, with its own number of copies.
bool createEffect(int effect, const uint8_t* image, size_t length);

}  // namespace Sound
