#include "app/startup.h"

#include "app/shell.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "game/cell_sprites.h"
#include "game/particles.h"
#include "gfx/video.h"
#include "input/keyboard.h"
#include "platform/window_system.h"
#include "skin/file_list.h"
#include "skin/skin_loader.h"

bool startUp() {
  if (!setDisplayMode(fullScreen)) return false;
  Keyboard::open();
  // The falling figure enters from above the game area; that part of it is never drawn.
  for (CellSprite& sprite : figureSprites) sprite.clipAtTop = true;
  initParticles();
  Sound::open();
  Music::start();
  Music::load(currentMusic);
  Music::play();
  return true;
}

void shutDown() {
  releaseSkinSurfaces();
  Sound::close();
  Music::shutdown();
}

void releaseSkinSurfaces() {
  for (auto& surface : skinSurfaces) {
    if (!surface) continue;
    surface->Destroy();
    surface.reset();
  }
}

bool setDisplayMode(uint8_t wantFullScreen) {
  releaseSkinSurfaces();
  if (!videoSetMode(wantFullScreen != 0)) {
    destroyMainWindow();
    return false;
  }
  // The player's own window position is not kept across a switch.
  if (fullScreen == 0) platform::windowSystem().centreWindow();
  if (!loadSkin()) showFatalError("Error");
  return true;
}

void changeSkin(uint8_t forward) {
  if (!skinList.first) return;
  releaseSkinSurfaces();
  currentSkin = stepEntry(skinList, currentSkin, forward != 0);
  if (!loadSkin()) showFatalError("Error");
}

int32_t queryDesktopDepth() {
  return platform::windowSystem().desktopDepth();
}
int32_t queryDesktopWidth() {
  return platform::windowSystem().desktopWidth();
}
