#include "frontend/menu.h"

#include <cstring>
#include <utility>

#include "audio/sound.h"
#include "frontend/controls_page.h"
#include "frontend/menu_pages.h"
#include "game/back_stuff.h"
#include "gfx/font.h"
#include "gfx/video.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "skin/skin_layout.h"
#include "skin/skin_loader.h"

uint8_t menuPage = 0;
int32_t menuCursor = 0;
uint8_t escapeHeld = 0;

namespace {

uint8_t returnHeld = 0;
uint8_t upHeld = 0;
uint8_t downHeld = 0;
uint8_t leftHeld = 0;
uint8_t rightHeld = 0;

// True on the pass that first sees the key down; the flag then waits for a release.
bool newPress(uint8_t code, uint8_t& held) {
  if (!Keyboard::isDown(code)) {
    held = 0;
    return false;
  }
  if (held) return false;
  held = 1;
  return true;
}

void escapeAction() {
  switch (menuPage) {
    case 0:
      menuCursor = 8;  // "Exit": leaving the program still needs RETURN
      break;
    case 1:
      menuPage = 0;
      menuCursor = 0;
      break;
    case 2:
      menuPage = 1;
      menuCursor = 0;
      break;
    default:
      break;
  }
}

// False when the line's action ends the pass.
bool returnAction() {
  switch (menuPage) {
    case 0:
      return mainPageReturn();
    case 1:
      optionsPageReturn();
      return true;
    case 2:
      controlsPageReturn();
      return true;
    default:
      return true;
  }
}

void sideAction(uint8_t right) {
  if (menuPage == 0) mainPageSide(right);
  if (menuPage == 1) optionsPageSide(right);
}

}  // namespace

int32_t menuLastIndex() {
  return menuPage == 0 ? 8 : 6;
}

int32_t drawMenuText(int32_t x, int line, const char* text, bool highlight) {
  int32_t advance = skinPicture(SkinPicture::Font2).height() + skinLayout.menuStep;
  int32_t y = skinLayout.menuY + line * advance;
  return drawText(x, y, text, static_cast<int32_t>(std::strlen(text)), highlight);
}

void playClick() {
  Sound::play(ClickSound);
}

void menuFrame() {
  skinPicture(SkinPicture::MenuBackground).Draw(backBuffer, 0, 0, 0, 0, 640, 480);
  backStuffStep(Rect{0, 0, 640, 480});
  Surface& title = skinPicture(SkinPicture::MenuTitle);
  title.Draw(backBuffer, skinLayout.menuTitleX, skinLayout.menuTitleY, 0, 0, title.width(),
             title.height());
  // Drawn before the keys are read, so a key's effect shows in the next frame.
  drawMenu();
  menuInput();
}

void drawMenu() {
  switch (menuPage) {
    case 0:
      drawMainPage();
      break;
    case 1:
      drawOptionsPage();
      break;
    case 2:
      drawControlsPage();
      break;
    default:
      break;
  }
}

void menuInput() {
  Keyboard::poll();
  if (Keyboard::isDown(KeyCode::Escape)) {
    if (!escapeHeld) {
      escapeAction();
      escapeHeld = 1;
    }
  } else {
    escapeHeld = 0;
  }
  // A capture outlives the page: the key that leaves the page (ESC included) is itself taken.
  if (capturing && !returnHeld && captureKey()) return;
  if (Keyboard::isDown(KeyCode::Return)) {
    if (!returnHeld) {
      playClick();
      // "Play" leaves the flag clear and the rest of the keys unread.
      if (!returnAction()) return;
      returnHeld = 1;
    }
  } else {
    returnHeld = 0;
  }
  if (newPress(KeyCode::Up, upHeld)) {
    menuCursor = menuCursor <= 0 ? menuLastIndex() : menuCursor - 1;
  }
  if (newPress(KeyCode::Down, downHeld)) {
    menuCursor = menuCursor >= menuLastIndex() ? 0 : menuCursor + 1;
  }
  if (newPress(KeyCode::Left, leftHeld)) sideAction(0);
  if (newPress(KeyCode::Right, rightHeld)) sideAction(1);
}

void latchHeldMenuKeys() {
  const std::pair<uint8_t, uint8_t*> keys[] = {{KeyCode::Return, &returnHeld},
                                               {KeyCode::Up, &upHeld},
                                               {KeyCode::Down, &downHeld},
                                               {KeyCode::Left, &leftHeld},
                                               {KeyCode::Right, &rightHeld}};
  for (const auto& [code, held] : keys) {
    if (Keyboard::isDown(code)) *held = 1;
  }
}

void resetMenu() {
  menuPage = 0;
  menuCursor = 0;
  escapeHeld = 0;
  returnHeld = upHeld = downHeld = leftHeld = rightHeld = 0;
  capturing = 0;
  captureIndex = 0;
}
