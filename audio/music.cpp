#include "audio/music.h"

#include <string>

#include "persist/settings.h"
#include "platform/module_player.h"
#include "skin/file_list.h"

namespace {
bool moduleLoaded = false;
bool modulePlaying = false;

void turnMusicOff() {
  musicAvailable = false;
  modulePlaying = false;
}
}  // namespace

namespace Music {

bool start() {
  if (!musicAvailable) return false;
  if (!platform::modulePlayer().start()) {
    turnMusicOff();
    return false;
  }
  return true;
}

bool load(const FileEntry* entry) {
  if (!musicAvailable || entry == nullptr) return false;
  // The player holds one module at a time, so loading ends the running one at once.
  modulePlaying = false;
  moduleLoaded = platform::modulePlayer().loadModule("Music/" + entry->name);
  if (!moduleLoaded) {
    turnMusicOff();
    return false;
  }
  return true;
}

void play() {
  if (!musicAvailable || musicOption == MusicNone) return;
  platform::ModulePlayer& player = platform::modulePlayer();
  if (modulePlaying) {
    player.stopModule();
    modulePlaying = false;
  }
  if (!moduleLoaded || !player.playModule()) {
    turnMusicOff();
    return;
  }
  modulePlaying = true;
}

void stop() {
  if (!musicAvailable || !modulePlaying) return;
  platform::modulePlayer().stopModule();
  modulePlaying = false;
}

void poll() {
  if (!musicAvailable || musicOption != MusicNext || !modulePlaying) return;
  if (platform::modulePlayer().loopCount() > 0) next(true);
}

void next(bool forward) {
  if (musicList.first == nullptr) return;
  currentMusic = stepEntry(musicList, currentMusic, forward);
  load(currentMusic);
  play();
}

void shutdown() {
  musicAvailable = false;
  modulePlaying = false;
  moduleLoaded = false;
  // Closing stops and frees whatever is still there; it does nothing if the player never started.
  platform::modulePlayer().close();
}

void optionChanged(int8_t newOption, bool forward) {
  if (newOption == MusicNone) {
    stop();
  } else if (newOption == MusicLoop) {
    next(true);
  } else if (newOption == MusicNext && !forward) {
    // Stepping back from None to Next has nothing running to wait for, so it starts the next
    // module; stepping forward from Loop to Next lets the running one play out.
    next(true);
  }
}

bool playing() {
  return modulePlaying;
}

}  // namespace Music
