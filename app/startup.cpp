#include "app/startup.h"

#include "app/shell.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "core/report.h"
#include "game/animations.h"
#include "game/back_stuff.h"
#include "game/cell_sprites.h"
#include "game/particles.h"
#include "game/rules.h"
#include "gfx/font.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "input/keyboard.h"
#include "platform/window_system.h"
#include "skin/file_list.h"
#include "skin/skin_layout.h"

bool startUp() {
  if (!setDisplayMode(display.fullScreen)) return false;
  Keyboard::open();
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

bool loadSkin() {
  // Without Skin.ini the skin is unusable and the fatal box is already up: the program is ending,
  // so nothing more is read from the archive (and no further boxes pile up).
  if (!loadSkinLayout()) return true;
  if (!loadSkinPictures()) return false;
  loadFonts();
  scatterBackStuff();
  resetAllSprites();
  rules.matchMarks.fill(0);
  Sound::loadEffects();
  return true;
}

bool setDisplayMode(uint8_t wantFullScreen) {
  releaseSkinSurfaces();
  if (!videoSetMode(wantFullScreen != 0)) {
    destroyMainWindow();
    return false;
  }
  // The player's own window position is not kept across a switch.
  if (display.fullScreen == 0) platform::windowSystem().centreWindow();
  if (!loadSkin()) showFatalError("Error");
  return true;
}

void changeSkin(uint8_t forward) {
  Catalogues& c = catalogues;
  if (!c.skinList.first) return;
  releaseSkinSurfaces();
  c.currentSkin = stepEntry(c.skinList, c.currentSkin, forward != 0);
  if (!loadSkin()) showFatalError("Error");
}

int32_t queryDesktopDepth() {
  return platform::windowSystem().desktopDepth();
}
int32_t queryDesktopWidth() {
  return platform::windowSystem().desktopWidth();
}
