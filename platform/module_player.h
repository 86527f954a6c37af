#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Plays one tracker module at a time in the background, looping at its end, and counts how often
// it has come back to its start.
class ModulePlayer {
 public:
  virtual ~ModulePlayer() = default;
  // Opens the output (shared with the effect mixer); false when no music can be played.
  virtual bool start() = 0;
  // Replaces the loaded module; a running playback stops first. False when the file is unusable
  // (nothing is loaded then).
  virtual bool loadModule(const std::string& path) = 0;
  // (Re)starts the loaded module from its beginning; the wrap count starts again at 0.
  virtual bool playModule() = 0;
  virtual void stopModule() = 0;
  // How often the running module has wrapped to its start; safe to ask while it plays.
  virtual uint32_t loopCount() = 0;
  // Stops, frees the module and gives the output back.
  virtual void close() = 0;
};

ModulePlayer& modulePlayer();
// Installs another implementation (tests); nullptr restores the libxmp one.
void setModulePlayer(ModulePlayer* player);

}  // namespace platform
