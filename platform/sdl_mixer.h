#pragma once
// Shared inside platform/ only: the one SDL_mixer output, used by both the effect mixer and the
// module player, whichever asks first.
#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

// Opens the output on the first call; every successful call needs one releaseMixer.
bool acquireMixer();
void releaseMixer();

// The format the output was opened with; valid while acquired.
struct MixerSpec {
  int frequency = 0;
  SDL_AudioFormat format = 0;
  int channels = 0;
};
MixerSpec mixerSpec();

}  // namespace platform
