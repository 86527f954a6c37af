/*
 * Chooses the keyboard device in use: the installed one when set, otherwise a fallback whose open
 * and readState always fail. Every scancode maps to key code 0 here.
 */
#include "platform/keyboard_device.h"

namespace platform {
namespace {
class NoKeyboard final : public KeyboardDevice {
 public:
  bool open() override { return false; }
  bool readState(uint8_t*) override { return false; }
  void close() override {}
};
NoKeyboard noKeyboard;
KeyboardDevice* installed = nullptr;
}  // namespace
KeyboardDevice& keyboardDevice() { return installed ? *installed : noKeyboard; }
void setKeyboardDevice(KeyboardDevice* device) { installed = device; }
uint8_t keyCodeForScancode(int) { return 0; }
}  // namespace platform
