#pragma once
#include <array>
#include <cstdint>

// The name box from a pad: up and down step the letter at the cursor, right goes on to the next
// letter, left takes the last one back; a held direction repeats. Start confirms, as RETURN.
struct NameBoxPad {
  // One held flag and one repeat timer per direction, in PadControl order.
  std::array<uint8_t, 4> held{};
  std::array<uint32_t, 4> lastStep{};
  std::array<uint32_t, 4> delay{};
};

extern NameBoxPad nameBoxPad;

// Once per frame of the name box, after the frame read the keyboard and the pads.
void nameBoxPadInput();
