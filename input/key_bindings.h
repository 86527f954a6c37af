#pragma once
#include <cstdint>

#include "input/input_state.h"

// The six play commands, in the order of the controls page and of "Config.sav".
enum class Binding : uint8_t { MoveLeft, MoveRight, RotateLeft, RotateRight, MoveDown, Drop };

inline uint8_t boundKey(Binding binding) {
  return inputState.keyBindings[static_cast<int>(binding)];
}
