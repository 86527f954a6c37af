/*
 * Models the player as a small state machine. start enables loading, loadModule takes the image's
 * title as loaded, and playModule plays it with pause and loops reset. stopModule and close undo
 * these steps.
 */
#include "support/fake_module_player.h"

#include "support/tiny_xm.h"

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

bool FakeModulePlayer::loadModule(const uint8_t* image, size_t size) {
  if (!started) return false;
  // Every load first stops play and forgets the previous module, so a failed load leaves nothing
  // to play.
  playing = false;
  loaded.clear();
  const std::string title = moduleTitle(image, size);
  // An image whose title reads as empty fails too, as does the title in failTitle.
  if (title.empty() || title == failTitle) return false;
  loaded = title;
  return true;
}

bool FakeModulePlayer::playModule() {
  if (loaded.empty()) return false;
  playing = true;
  paused = false;
  loops = 0;
  plays.push_back(loaded);
  return true;
}

void FakeModulePlayer::stopModule() {
  // stops counts only stops of a module that is playing.
  if (playing) ++stops;
  playing = false;
  paused = false;
}

void FakeModulePlayer::close() {
  playing = false;
  loaded.clear();
  started = false;
}
