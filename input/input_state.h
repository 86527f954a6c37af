#pragma once
#include <array>
#include <cstdint>

// 256 bytes indexed by key code; a key is down when bit 7 of its byte is set.
using KeyboardState = std::array<uint8_t, 256>;

// The keys of the six play commands (see Binding), in the order of "Config.sav".
using KeyBindings = std::array<uint8_t, 6>;

// Left, right, up and down arrows, space, left Alt. A binding of 0 waits for a key.
constexpr KeyBindings kDefaultKeyBindings{203, 205, 200, 208, 57, 56};

enum class KeyboardDeviceState : uint8_t { NotOpened, Open, Failed, Closed };

// The keyboard as the game last read it, and the player's key bindings.
struct InputState {
  // Overwritten in place by every poll; all zeros before the first successful poll.
  KeyboardState keyboardState{};
  KeyboardDeviceState device = KeyboardDeviceState::NotOpened;
  KeyBindings keyBindings = kDefaultKeyBindings;
};

extern InputState inputState;
