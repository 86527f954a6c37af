#include "app/startup.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/screen_state.h"
#include "app/shell.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "core/report.h"
#include "core/shared_state.h"
#include "game/animations.h"
#include "game/back_stuff.h"
#include "game/cell_sprites.h"
#include "game/particles.h"
#include "game/rules.h"
#include "gfx/font.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "input/keyboard.h"
#include "input/pad.h"
#include "platform/window_system.h"
#include "skin/archive.h"
#include "skin/file_list.h"
#include "skin/skin_layout.h"

bool startUp() {
  if (!setDisplayMode(display.fullScreen)) return false;
  Keyboard::open();
  Pad::open();
  // The falling figure enters from above the game area; that part of it is never drawn.
  for (CellSprite& sprite : animations.figureSprites) sprite.clipAtTop = true;
  initParticles();
  Sound::open();
  Music::start();
  Music::load(catalogues.currentMusic);
  Music::play();
  return true;
}

void shutDown() {
  releaseSkinSurfaces();
  Sound::close();
  Music::shutdown();
}

namespace {

enum class SkinLoadResult { Loaded, Unusable, NoWorkPictures };

SkinLoadResult loadCurrentSkin() {
  clearSkinLoadFailure();
  // Without Skin.ini nothing else of the skin is worth reading.
  if (!loadSkinLayout()) return SkinLoadResult::Unusable;
  if (!loadSkinPictures()) return SkinLoadResult::NoWorkPictures;
  loadFonts();
  if (!skinLoadFailure().empty()) return SkinLoadResult::Unusable;
  scatterBackStuff();
  resetAllSprites();
  rules.matchMarks.fill(0);
  Sound::loadEffects();
  return SkinLoadResult::Loaded;
}

// The skin in use before first (it loaded a moment ago), then the catalogue in its order.
std::vector<FileEntry*> replacementsFor(const FileEntry* failed, FileEntry* previous) {
  std::vector<FileEntry*> candidates;
  if (previous != nullptr && previous != failed) candidates.push_back(previous);
  for (FileEntry* entry = catalogues.skinList.first; entry; entry = entry->next) {
    if (entry != failed && entry != previous) candidates.push_back(entry);
  }
  return candidates;
}

}  // namespace

bool loadSkin(FileEntry* previous) {
  SkinLoadResult result = loadCurrentSkin();
  if (result == SkinLoadResult::Loaded) return true;
  // A skin that cannot be used must never become the saved one: the player would meet the same
  // failure at every start. Another skin takes its place, and the player is told which file of
  // which archive was at fault.
  const std::string failure = skinLoadFailure();
  FileEntry* failed = catalogues.currentSkin;
  if (result == SkinLoadResult::Unusable) {
    for (FileEntry* candidate : replacementsFor(failed, previous)) {
      releaseSkinSurfaces();
      catalogues.currentSkin = candidate;
      result = loadCurrentSkin();
      if (result != SkinLoadResult::Unusable) break;
    }
  }
  if (result == SkinLoadResult::Loaded) {
    showNotice(failure.c_str());
    return true;
  }
  releaseSkinSurfaces();
  catalogues.currentSkin = previous != nullptr ? previous : failed;
  showFatalError(result == SkinLoadResult::NoWorkPictures
                     ? "Error"
                     : ("No skin can be loaded. " + failure).c_str());
  return false;
}

bool setDisplayMode(uint8_t wantFullScreen) {
  releaseSkinSurfaces();
  const uint8_t before = display.fullScreen;
  if (!videoSetMode(wantFullScreen != 0)) {
    // A refused mode is not saved: the other one is used, and that is what "Config.sav" keeps.
    std::fprintf(stderr, "Quarvent: %s was refused; trying %s\n",
                 wantFullScreen != 0 ? "full screen" : "a window",
                 wantFullScreen != 0 ? "a window" : "full screen");
    if (!videoSetMode(wantFullScreen == 0)) {
      display.fullScreen = before;
      showFatalError(
          "The display refused both full screen and a window, so the game cannot be shown.");
      destroyMainWindow();
      return false;
    }
  }
  // The player's own window position is not kept across a switch.
  if (display.fullScreen == 0) platform::windowSystem().centreWindow();
  loadSkin(nullptr);
  // The zoom's two pictures were made afresh, empty: rather than zoom black into black, the
  // screen it was heading for comes at once.
  if (shared.screenState == ScreenState::Transition) {
    shared.screenState = transition.transitionTarget;
  }
  return true;
}

void changeSkin(uint8_t forward) {
  Catalogues& c = catalogues;
  if (!c.skinList.first) return;
  releaseSkinSurfaces();
  FileEntry* previous = c.currentSkin;
  c.currentSkin = stepEntry(c.skinList, c.currentSkin, forward != 0);
  loadSkin(previous);
}

int32_t queryDesktopDepth() {
  return platform::windowSystem().desktopDepth();
}
int32_t queryDesktopWidth() {
  return platform::windowSystem().desktopWidth();
}
