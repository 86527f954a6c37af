#pragma once
#include <array>
#include <cstdint>

// The six play commands, in the order of the controls page and of "Config.sav".
enum class Binding : uint8_t { MoveLeft, MoveRight, RotateLeft, RotateRight, MoveDown, Drop };

using KeyBindings = std::array<uint8_t, 6>;

// Left, right, up and down arrows, space, left Alt. A binding of 0 waits for a key.
constexpr KeyBindings kDefaultKeyBindings{203, 205, 200, 208, 57, 56};

extern KeyBindings keyBindings;

inline uint8_t boundKey(Binding binding) {
  return keyBindings[static_cast<int>(binding)];
}
