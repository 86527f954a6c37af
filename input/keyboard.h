#pragma once
#include <array>
#include <cstdint>

// 256 bytes indexed by key code; a key is down when bit 7 of its byte is set.
using KeyboardState = std::array<uint8_t, 256>;

namespace Keyboard {

// Overwritten in place by every poll; all zeros before the first successful poll.
extern KeyboardState state;

bool open();
// Refreshes the state from the device; does nothing when the keyboard could not be opened.
void poll();
void close();

inline bool isDown(uint8_t code) { return (state[code] & 0x80) != 0; }

}  // namespace Keyboard
