#pragma once
#include <cstdint>

#include "input/input_state.h"

namespace Keyboard {

// Opens the platform keyboard; false (and a trace line) when there is none. The game runs on
// without keys then. Opening again after a failure or a close tries afresh.
bool open();
// Refreshes the state (InputState::keyboardState) from the device; does nothing once opening
// failed or after close. Before any open it reads the installed device as it is (tests with a
// scripted keyboard rely on that).
void poll();
void close();

inline bool isDown(uint8_t code) {
  return (inputState.keyboardState[code] & 0x80) != 0;
}

}  // namespace Keyboard
