#include "support/fake_module_player.h"

FakeModulePlayer::FakeModulePlayer() {
  platform::setModulePlayer(this);
}
FakeModulePlayer::~FakeModulePlayer() {
  platform::setModulePlayer(nullptr);
}

bool FakeModulePlayer::start() {
  started = !failStart;
  return started;
}

bool FakeModulePlayer::loadModule(const std::string& path) {
  if (!started) return false;
  playing = false;
  loaded.clear();
  if (path == failPath) return false;
  loaded = path;
  return true;
}

bool FakeModulePlayer::playModule() {
  if (loaded.empty()) return false;
  playing = true;
  loops = 0;
  plays.push_back(loaded);
  return true;
}

void FakeModulePlayer::stopModule() {
  if (playing) ++stops;
  playing = false;
}

void FakeModulePlayer::close() {
  playing = false;
  loaded.clear();
  started = false;
}
