#pragma once
#include <array>
#include <cstdint>

#include "platform/keyboard_device.h"

// A keyboard whose keys the test presses and releases. Installed while it lives.
class ScriptedKeyboard final : public platform::KeyboardDevice {
 public:
  ScriptedKeyboard();
  ~ScriptedKeyboard() override;

  void press(uint8_t code) { keys_[code] = 0x80; }
  void release(uint8_t code) { keys_[code] = 0; }
  void releaseAll() { keys_.fill(0); }

  bool open() override { return true; }
  bool readState(uint8_t state[256]) override;
  void close() override {}

 private:
  std::array<uint8_t, 256> keys_{};
};
