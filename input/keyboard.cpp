#include "input/keyboard.h"

namespace Keyboard {
KeyboardState state{};
bool open() { return false; }
void poll() {}
void close() {}
}  // namespace Keyboard
