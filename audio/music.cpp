#include "audio/music.h"

#include "audio/audio_state.h"
#include "audio/music_checks.h"
#include "persist/settings.h"
#include "platform/module_player.h"
#include "skin/file_list.h"

namespace {

// Only a player that cannot start or play at all turns the music off; a module that must not
// play is passed by the checks.
void turnMusicOff() {
  catalogues.musicAvailable = false;
  audioState.modulePlaying = false;
}

void startPlaying() {
  if (!platform::modulePlayer().playModule()) {
    turnMusicOff();
    return;
  }
  audioState.modulePlaying = true;
  if (audioState.musicPaused) platform::modulePlayer().pauseModule(true);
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
  Catalogues& c = catalogues;
  if (!c.musicAvailable || entry == nullptr) return false;
  FileEntry* listed = c.musicList.first;
  while (listed != nullptr && listed != entry) listed = listed->next;
  if (listed == nullptr) return false;
  AudioState& a = audioState;
  // The player holds one module at a time, so loading ends the running one at once.
  if (a.modulePlaying) platform::modulePlayer().stopModule();
  a.modulePlaying = false;
  a.moduleLoaded = false;
  a.checks.playWanted = false;
  c.currentMusic = listed;
  return MusicChecks::settle();
}

void play() {
  if (!catalogues.musicAvailable || settings.musicOption == MusicNone) return;
  AudioState& a = audioState;
  if (a.modulePlaying) {
    platform::modulePlayer().stopModule();
    a.modulePlaying = false;
  }
  if (a.moduleLoaded) {
    startPlaying();
  } else if (a.checks.waiting) {
    a.checks.playWanted = true;
  }
}

void stop() {
  audioState.checks.playWanted = false;
  if (!catalogues.musicAvailable || !audioState.modulePlaying) return;
  platform::modulePlayer().stopModule();
  audioState.modulePlaying = false;
}

void poll() {
  if (!catalogues.musicAvailable) return;
  AudioState& a = audioState;
  MusicChecks::poll();
  if (a.checks.playWanted && a.moduleLoaded) {
    a.checks.playWanted = false;
    play();
  }
  if (settings.musicOption != MusicNext || !a.modulePlaying) return;
  if (platform::modulePlayer().loopCount() > 0) next(true);
}

void next(bool forward) {
  Catalogues& c = catalogues;
  if (c.musicList.first == nullptr) return;
  audioState.forward = forward;
  c.currentMusic = stepEntry(c.musicList, c.currentMusic, forward);
  load(c.currentMusic);
  play();
}

void shutdown() {
  MusicChecks::cancel();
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

void setPaused(bool paused) {
  AudioState& a = audioState;
  if (a.musicPaused == paused) return;
  a.musicPaused = paused;
  if (a.modulePlaying) platform::modulePlayer().pauseModule(paused);
}

bool playing() {
  return audioState.modulePlaying;
}

bool waitingForCheck() {
  return audioState.checks.waiting.has_value();
}

}  // namespace Music
