// libFuzzer harness: a module through the game's own protection in front of libxmp, in process.
// The game's module player takes the bytes as the playlist hands them over (read whole, at most
// 16 MiB): only a genuine Extended Module, libxmp's own test naming the FastTracker 2 format,
// loaded from memory so no depacker or helper program can run. Playing is left to the check in
// a child process, which this harness does not start: a crash in playback ends a child, not the
// game.
#include <cstdint>
#include <cstdlib>

#include "platform/module_player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    // The player shares the mixer with the effects; no sound device is needed for loading.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return platform::modulePlayer().start();
  }();
  if (!started) std::abort();
  platform::modulePlayer().loadModule(data, size);
  return 0;
}
