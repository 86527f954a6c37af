#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

// Plays one tracker module at a time in the background, looping at its end, and counts how often
// it has come back to its start.
class ModulePlayer {
 public:
  virtual ~ModulePlayer() = default;
  // Opens the output (shared with the effect mixer); false when no music can be played.
  virtual bool start() = 0;
  // Replaces the loaded module with the Extended Module in `image` (a copy is kept); a running
  // playback stops first. False for anything else, or a module the player cannot load (nothing
  // is loaded then). Nothing is ever read from a file, so no depacker or helper can run.
  virtual bool loadModule(const uint8_t* image, size_t size) = 0;
  // (Re)starts the loaded module from its beginning; the wrap count starts again at 0.
  virtual bool playModule() = 0;
  virtual void stopModule() = 0;
  // Holds the running module where it is (silence) or lets it go on from there.
  virtual void pauseModule(bool paused) = 0;
  // How often the running module has wrapped to its start; safe to ask while it plays.
  virtual uint32_t loopCount() = 0;
  // Stops, frees the module and gives the output back.
  virtual void close() = 0;
};

ModulePlayer& modulePlayer();
// Installs another implementation (tests); nullptr restores the libxmp one.
void setModulePlayer(ModulePlayer* player);

}  // namespace platform
