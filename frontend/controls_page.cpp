#include <cstddef>

#include "frontend/menu.h"
#include "frontend/menu_pages.h"
#include "input/key_bindings.h"
#include "input/key_codes.h"
#include "input/key_names.h"
#include "input/keyboard.h"
#include "input/pad.h"
#include "skin/skin_layout.h"

namespace {

constexpr const char* kBindingLabels[] = {"Move Left: ",    "Move Right: ",       "Rotate Left: ",
                                          "Rotate Right: ", "Move Down / Fire: ", "Drop: "};
constexpr int32_t kBackIndex = 6;
constexpr int kFirstRowLine = 2;
// The empty line under the title: the page's lines fill the skins' menu panels to the last.
constexpr int kPadNoteLine = 1;

}  // namespace

void drawControlsPage() {
  const int32_t x = skinLayout.menuX;
  const int32_t cursor = menu.menuCursor;
  drawMenuText(x, 0, "CONTROLS", false);
  for (int32_t row = 0; row < 6; ++row) {
    bool selected = cursor == row;
    int32_t width = drawMenuText(x, kFirstRowLine + row, kBindingLabels[row], selected);
    // The row being captured shows "_" (no key) until a key is taken; its binding itself stays
    // as it was, so a cancelled or interrupted capture loses nothing.
    const bool waiting = menu.capturing != 0 && menu.captureIndex == row;
    const uint8_t code = waiting ? 0 : inputState.keyBindings[static_cast<size_t>(row)];
    drawMenuText(x + width, kFirstRowLine + row, keyName(code), selected);
  }
  drawMenuText(x, kFirstRowLine + kBackIndex, "< Back", cursor == kBackIndex);
  // A pad player can walk this page but not bind with the pad; the pad follows the keys set here.
  if (padState.connected != 0) drawMenuText(x, kPadNoteLine, "Pad: bind keys on keyboard", false);
}

void controlsPageReturn() {
  MenuState& m = menu;
  if (m.menuCursor == kBackIndex) {
    m.menuPage = 1;
    m.menuCursor = 0;
  } else if (m.menuCursor >= 0 && m.menuCursor < kBackIndex) {
    m.captureIndex = static_cast<uint8_t>(m.menuCursor);
    m.capturing = 1;
  }
}

bool captureKey() {
  MenuState& m = menu;
  KeyBindings& bindings = inputState.keyBindings;
  // Ascending codes: of two keys held together the lower code wins. ESC cancels a capture (see
  // menuInput) and is never bound: it is the key that leaves a game. Binding takes keyboard keys
  // only: a pad button held now stands for a key, and the pad follows whatever is bound anyway.
  for (int code = 0; code < 256; ++code) {
    const auto key = static_cast<uint8_t>(code);
    if (code == KeyCode::Escape || !Keyboard::isDown(key) || Pad::holdsKey(key)) continue;
    if (m.captureIndex < bindings.size()) bindings[m.captureIndex] = key;
    m.capturing = 0;
    return true;
  }
  return false;
}
