// libFuzzer harness: a skin's sound effect as the game makes it, in process: the RIFF walk, the
// check of every format field, and the conversion into the real SDL mixer (dummy driver).
#include <cstdint>
#include <cstdlib>

#include "audio/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return Sound::openDevice();
  }();
  if (!ready) std::abort();
  // Making an effect first lets go of the one made before, so nothing piles up.
  Sound::createEffect(FellSound, data, size);
  return 0;
}
