#pragma once
#include <string>
#include <vector>

#include "platform/module_player.h"

// A module player that records the calls reaching it, knowing modules by their title; the test
// sets the wrap count and which loads fail. Installed while it lives.
class FakeModulePlayer final : public platform::ModulePlayer {
 public:
  FakeModulePlayer();
  ~FakeModulePlayer() override;

  bool start() override;
  bool loadModule(const uint8_t* image, size_t size) override;
  bool playModule() override;
  void stopModule() override;
  void pauseModule(bool isPaused) override { paused = playing && isPaused; }
  uint32_t loopCount() override { return playing ? loops : 0; }
  void close() override;

  bool failStart = false;
  std::string failTitle;  // a load of the module of this title fails

  bool started = false;
  bool playing = false;
  bool paused = false;
  std::string loaded;              // the loaded module's title, empty when none
  std::vector<std::string> plays;  // the module of every play, in order
  int stops = 0;
  uint32_t loops = 0;
};
