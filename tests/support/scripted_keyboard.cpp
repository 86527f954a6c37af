/*
 * Installs itself as the keyboard device while alive and copies the scripted keys out on each
 * read.
 */
#include "support/scripted_keyboard.h"

#include <algorithm>

ScriptedKeyboard::ScriptedKeyboard() {
  platform::setKeyboardDevice(this);
}
ScriptedKeyboard::~ScriptedKeyboard() {
  platform::setKeyboardDevice(nullptr);
}

bool ScriptedKeyboard::readState(uint8_t state[256]) {
  std::copy(keys_.begin(), keys_.end(), state);
  return true;
}
