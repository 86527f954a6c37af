#include "frontend/controls_page.h"

#include "frontend/menu.h"
#include "frontend/menu_pages.h"
#include "input/key_bindings.h"
#include "input/key_names.h"
#include "input/keyboard.h"
#include "skin/skin_layout.h"

uint8_t capturing = 0;
uint8_t captureIndex = 0;

namespace {

constexpr const char* kBindingLabels[] = {"Move Left: ",    "Move Right: ",       "Rotate Left: ",
                                          "Rotate Right: ", "Move Down / Fire: ", "Drop: "};
constexpr int32_t kBackIndex = 6;
constexpr int kFirstRowLine = 2;

}  // namespace

void drawControlsPage() {
  const int32_t x = skinLayout.menuX;
  drawMenuText(x, 0, "CONTROLS", false);
  for (int32_t row = 0; row < 6; ++row) {
    bool selected = menuCursor == row;
    int32_t width = drawMenuText(x, kFirstRowLine + row, kBindingLabels[row], selected);
    drawMenuText(x + width, kFirstRowLine + row, keyName(keyBindings[row]), selected);
  }
  drawMenuText(x, kFirstRowLine + kBackIndex, "< Back", menuCursor == kBackIndex);
}

void controlsPageReturn() {
  if (menuCursor == kBackIndex) {
    menuPage = 1;
    menuCursor = 0;
  } else if (menuCursor >= 0 && menuCursor < kBackIndex) {
    captureIndex = static_cast<uint8_t>(menuCursor);
    capturing = 1;
    // Shown as "_" until a key is taken.
    keyBindings[captureIndex] = 0;
  }
}

bool captureKey() {
  // Ascending codes: of two keys held together the lower code wins.
  for (int code = 0; code < 256; ++code) {
    if (!Keyboard::isDown(static_cast<uint8_t>(code))) continue;
    if (captureIndex < keyBindings.size()) keyBindings[captureIndex] = static_cast<uint8_t>(code);
    capturing = 0;
    return true;
  }
  return false;
}
