/*
 * Tests platform::keyCodeForScancode, which turns an SDL scancode into the one-byte key code that
 * saved key bindings use. A table pins the default play keys, the hotkeys and the extended keys to
 * their codes. A sweep over every scancode then checks that each nonzero code has a keyName.
 * Scancodes that are unknown or out of range give 0.
 */
#include "input/key_codes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "input/key_bindings.h"
#include "input/key_names.h"
#include "platform/keyboard_device.h"

namespace {

// One expected pair: an SDL scancode and the saved code it must produce.
struct Translation {
  SDL_Scancode scancode;
  uint8_t code;
};

// The default play keys, every hotkey, and the extended keys whose codes carry 0x80.
TEST(KeyCodes, ScancodesTranslateToTheSavedKeyCodes) {
  // Entries 0 to 5 of kDefaultKeyBindings must be the codes for the arrow keys, space and left
  // Alt. Extended keys add 0x80 to a base code: left Ctrl is 29, and right Ctrl is 29 + 128 = 157.
  const Translation cases[] = {
      {SDL_SCANCODE_LEFT, kDefaultKeyBindings[0]},
      {SDL_SCANCODE_RIGHT, kDefaultKeyBindings[1]},
      {SDL_SCANCODE_UP, kDefaultKeyBindings[2]},
      {SDL_SCANCODE_DOWN, kDefaultKeyBindings[3]},
      {SDL_SCANCODE_SPACE, kDefaultKeyBindings[4]},
      {SDL_SCANCODE_LALT, kDefaultKeyBindings[5]},
      {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
      {SDL_SCANCODE_P, KeyCode::P},
      {SDL_SCANCODE_RETURN, KeyCode::Return},
      {SDL_SCANCODE_F1, KeyCode::F1},
      {SDL_SCANCODE_F3, KeyCode::F3},
      {SDL_SCANCODE_F4, KeyCode::F4},
      {SDL_SCANCODE_F5, KeyCode::F5},
      {SDL_SCANCODE_F6, KeyCode::F6},
      {SDL_SCANCODE_F7, KeyCode::F7},
      {SDL_SCANCODE_F8, KeyCode::F8},
      {SDL_SCANCODE_F9, KeyCode::F9},
      {SDL_SCANCODE_PAUSE, KeyCode::Pause},
      {SDL_SCANCODE_LCTRL, 29},
      {SDL_SCANCODE_RCTRL, 157},
      {SDL_SCANCODE_RALT, 184},
      {SDL_SCANCODE_KP_ENTER, 156},
      {SDL_SCANCODE_KP_DIVIDE, 181},
      {SDL_SCANCODE_KP_MULTIPLY, 55},
      {SDL_SCANCODE_PRINTSCREEN, 183},
      {SDL_SCANCODE_PAGEUP, 201},
      {SDL_SCANCODE_PAGEDOWN, 209},
      {SDL_SCANCODE_LGUI, 219},
      {SDL_SCANCODE_APPLICATION, 221},
      {SDL_SCANCODE_F15, 102},
      {SDL_SCANCODE_MEDIASELECT, 237},
  };
  for (const Translation& c : cases) {
    EXPECT_EQ(platform::keyCodeForScancode(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
  }
}

// A key that translates to a code without a name would show as blank on the controls page,
// which is how a typo in the translation shows up.
TEST(KeyCodes, EveryTranslatedKeyHasAName) {
  // Passes plain ints, which is also how the out-of-range values below reach the function.
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    const uint8_t code = platform::keyCodeForScancode(scancode);
    // 0 means no translation, so those scancodes are skipped.
    if (code != 0) {
      EXPECT_STRNE(keyName(code), "") << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
    }
  }
  EXPECT_EQ(platform::keyCodeForScancode(SDL_SCANCODE_UNKNOWN), 0);
  // -1 and SDL_NUM_SCANCODES lie just outside the valid range, one on each side.
  EXPECT_EQ(platform::keyCodeForScancode(-1), 0);
  EXPECT_EQ(platform::keyCodeForScancode(SDL_NUM_SCANCODES), 0);
}

}  // namespace
