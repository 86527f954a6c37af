#include "audio/music.h"

#include <string>

#include "audio/audio_state.h"
#include "persist/settings.h"
#include "platform/module_player.h"
#include "skin/file_list.h"

namespace {

void turnMusicOff() {
  catalogues.musicAvailable = false;
  audioState.modulePlaying = false;
}

}  // namespace

namespace Music {

bool start() {
  if (!catalogues.musicAvailable) return false;
  if (!platform::modulePlayer().start()) {
    turnMusicOff();
    return false;
  }
  return true;
}

bool load(const FileEntry* entry) {
  if (!catalogues.musicAvailable || entry == nullptr) return false;
  // The player holds one module at a time, so loading ends the running one at once.
  audioState.modulePlaying = false;
  audioState.moduleLoaded = platform::modulePlayer().loadModule("Music/" + entry->name);
  if (!audioState.moduleLoaded) {
    turnMusicOff();
    return false;
  }
  return true;
}

void play() {
  if (!catalogues.musicAvailable || settings.musicOption == MusicNone) return;
  platform::ModulePlayer& player = platform::modulePlayer();
  if (audioState.modulePlaying) {
    player.stopModule();
    audioState.modulePlaying = false;
  }
  if (!audioState.moduleLoaded || !player.playModule()) {
    turnMusicOff();
    return;
  }
  audioState.modulePlaying = true;
}

void stop() {
  if (!catalogues.musicAvailable || !audioState.modulePlaying) return;
  platform::modulePlayer().stopModule();
  audioState.modulePlaying = false;
}

void poll() {
  if (!catalogues.musicAvailable || settings.musicOption != MusicNext || !audioState.modulePlaying)
    return;
  if (platform::modulePlayer().loopCount() > 0) next(true);
}

void next(bool forward) {
  Catalogues& c = catalogues;
  if (c.musicList.first == nullptr) return;
  c.currentMusic = stepEntry(c.musicList, c.currentMusic, forward);
  load(c.currentMusic);
  play();
}

void shutdown() {
  catalogues.musicAvailable = false;
  audioState.modulePlaying = false;
  audioState.moduleLoaded = false;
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
  return audioState.modulePlaying;
}

}  // namespace Music
