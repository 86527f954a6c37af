#include "input/keyboard.h"

#include "platform/keyboard_device.h"

namespace Keyboard {
KeyboardState state{};
bool open() { return false; }
// A failed read leaves the last snapshot in place rather than inventing released keys.
void poll() {
  KeyboardState snapshot{};
  if (platform::keyboardDevice().readState(snapshot.data())) state = snapshot;
}
void close() {}
}  // namespace Keyboard
