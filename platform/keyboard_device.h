#pragma once
#include <cstdint>

namespace platform {

// A source of whole-keyboard snapshots in the game's key codes (the PC scan-code numbering,
// extended keys with 0x80 added; bit 7 of a byte set means the key is down).
class KeyboardDevice {
 public:
  virtual ~KeyboardDevice() = default;
  virtual bool open() = 0;
  // Fills all 256 bytes; false when no snapshot could be taken.
  virtual bool readState(uint8_t state[256]) = 0;
  virtual void close() = 0;
};

KeyboardDevice& keyboardDevice();
// Installs another implementation (tests); nullptr restores the SDL one.
void setKeyboardDevice(KeyboardDevice* device);

// The game's key code for an SDL scancode, 0 when the key has none.
uint8_t keyCodeForScancode(int scancode);

}  // namespace platform
