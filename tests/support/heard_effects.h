#pragma once
#include <vector>

#include "platform/audio_device.h"
#include "support/recording_audio.h"

// The four effects opened on a recording mixer, each with a sound of its own, so a test can ask
// which effects the player heard, in order.
class HeardEffects {
 public:
  // Opens the sound device and creates every effect; check ready() before relying on it.
  HeardEffects();
  ~HeardEffects();
  bool ready() const { return ready_; }
  // The effects (FellSound ... ClickSound) played since the last call; every channel is free again
  // afterwards, so the next effect is never refused for lack of one.
  std::vector<int> take();

  RecordingAudio audio;

 private:
  std::vector<platform::SoundId> sounds_;
  bool ready_ = false;
};
