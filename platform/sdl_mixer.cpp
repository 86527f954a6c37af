#include "platform/sdl_mixer.h"

#include <cstdio>

#include "platform/alsa_quiet.h"
#include "platform/output_format.h"

namespace platform {
namespace {
int users = 0;
MixerSpec openSpec;
// SDL's audio stays initialised after a failed open until the last user lets go. Stopping it
// joins ALSA's device-watching thread, which looks only every 100 ms: on a machine without a
// sound device the effects and the music each paid that again at start-up.
bool audioUp = false;
bool silenceReported = false;

// Once per run, however many parts of the game ask for the mixer.
void reportSilence() {
  if (silenceReported) return;
  silenceReported = true;
  std::fprintf(stderr, "Quarvent: no sound device could be opened (%s); the game runs silent\n",
               SDL_GetError());
}
}  // namespace

bool acquireMixer() {
  if (users > 0) {
    ++users;
    return true;
  }
  if (!audioUp) {
    quietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      reportSilence();
      return false;
    }
    audioUp = true;
  }
  // No changes allowed: SDL converts for odd hardware, so the game only ever sees 16-bit stereo.
  if (Mix_OpenAudioDevice(outputFrequency, AUDIO_S16SYS, outputChannels, outputFrames, nullptr,
                          0) != 0) {
    reportSilence();
    return false;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
    Mix_CloseAudio();
    return false;
  }
  openSpec = MixerSpec{frequency, format, channels};
  users = 1;
  return true;
}

void releaseMixer() {
  if (users == 0) return;
  if (--users > 0) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioUp = false;
  openSpec = MixerSpec{};
}

MixerSpec mixerSpec() {
  return openSpec;
}

}  // namespace platform
