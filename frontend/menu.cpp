#include "frontend/menu.h"

#include <cstring>
#include <utility>

#include "audio/sound.h"
#include "core/state_records.h"
#include "frontend/menu_pages.h"
#include "game/back_stuff.h"
#include "gfx/font.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "skin/skin_layout.h"

MenuState menu;

namespace {

RegisteredRecord<MenuState> registration{menu};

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
  MenuState& m = menu;
  switch (m.menuPage) {
    case 0:
      m.menuCursor = 8;  // "Exit": leaving the program still needs RETURN
      break;
    case 1:
      m.menuPage = 0;
      m.menuCursor = 0;
      break;
    case 2:
      m.menuPage = 1;
      m.menuCursor = 0;
      break;
    default:
      break;
  }
}

// False when the line's action ends the pass.
bool returnAction() {
  switch (menu.menuPage) {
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
  if (menu.menuPage == 0) mainPageSide(right);
  if (menu.menuPage == 1) optionsPageSide(right);
}

}  // namespace

int32_t menuLastIndex() {
  return menu.menuPage == 0 ? 8 : 6;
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
  Surface& backBuffer = display.backBuffer;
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
  switch (menu.menuPage) {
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
  MenuState& m = menu;
  Keyboard::poll();
  if (Keyboard::isDown(KeyCode::Escape)) {
    if (!m.escapeHeld) {
      // ESC cancels a capture, keeping the binding it had, and leaves the page as always.
      m.capturing = 0;
      escapeAction();
      m.escapeHeld = 1;
    }
  } else {
    m.escapeHeld = 0;
  }
  // A capture outlives the page: a hotkey that leaves it is itself taken.
  if (m.capturing && !m.returnHeld && captureKey()) {
    // A press lasts several frames: the key just bound must not go on to act in the menu (RETURN
    // would start a new capture, an arrow would move off the row).
    latchHeldMenuKeys();
    return;
  }
  if (Keyboard::isDown(KeyCode::Return)) {
    if (!m.returnHeld) {
      playClick();
      // "Play" leaves the flag clear and the rest of the keys unread.
      if (!returnAction()) return;
      m.returnHeld = 1;
    }
  } else {
    m.returnHeld = 0;
  }
  if (newPress(KeyCode::Up, m.upHeld)) {
    m.menuCursor = m.menuCursor <= 0 ? menuLastIndex() : m.menuCursor - 1;
  }
  if (newPress(KeyCode::Down, m.downHeld)) {
    m.menuCursor = m.menuCursor >= menuLastIndex() ? 0 : m.menuCursor + 1;
  }
  if (newPress(KeyCode::Left, m.leftHeld)) sideAction(0);
  if (newPress(KeyCode::Right, m.rightHeld)) sideAction(1);
}

void latchHeldMenuKeys() {
  MenuState& m = menu;
  const std::pair<uint8_t, uint8_t*> keys[] = {{KeyCode::Return, &m.returnHeld},
                                               {KeyCode::Up, &m.upHeld},
                                               {KeyCode::Down, &m.downHeld},
                                               {KeyCode::Left, &m.leftHeld},
                                               {KeyCode::Right, &m.rightHeld}};
  for (const auto& [code, held] : keys) {
    if (Keyboard::isDown(code)) *held = 1;
  }
}

void resetMenu() {
  menu = MenuState{};
}
