#pragma once
#include <array>
#include <cstdint>

// 256 bytes indexed by key code; a key is down when bit 7 of its byte is set.
using KeyboardState = std::array<uint8_t, 256>;

namespace Keyboard {

// Overwritten in place by every poll; all zeros before the first successful poll.
extern KeyboardState state;

// Opens the platform keyboard; false (and a trace line) when there is none. The game runs on
// without keys then. Opening again after a failure or a close tries afresh.
bool open();
// Refreshes the state from the device; does nothing once opening failed or after close. Before
// any open it reads the installed device as it is (tests with a scripted keyboard rely on that).
void poll();
void close();

inline bool isDown(uint8_t code) {
  return (state[code] & 0x80) != 0;
}

}  // namespace Keyboard
