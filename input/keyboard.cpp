#include "input/keyboard.h"

#include "platform/keyboard_device.h"

namespace Keyboard {
KeyboardState state{};
bool open() { return platform::keyboardDevice().open(); }
void poll() {
  KeyboardState fresh;
  if (platform::keyboardDevice().readState(fresh.data())) state = fresh;
}
void close() {}
}  // namespace Keyboard
