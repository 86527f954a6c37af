#pragma once
#include <array>
#include <cstdint>

#include "core/shared_state.h"
#include "platform/pad_device.h"

// What the game makes of the pads. A pad does not play by itself: each control, when pressed,
// stands for a key (in play the key bound to its command, in the menus an arrow, RETURN or ESC),
// and that key reads as down while the control is held. The rules, the menus and the hotkeys
// thus treat a pad exactly as the keyboard, repeat timing and rebound keys included.
enum class PadControl : uint8_t { Up, Down, Left, Right, South, East, West, North, Start, Back };
constexpr int kPadControls = platform::kPadButtons;

enum class StickDirection : uint8_t { None, Up, Down, Left, Right };

struct PadStickMemory {
  int32_t id = -1;
  StickDirection direction = StickDirection::None;
};

struct PadState {
  bool deviceOpen = false;
  // Pads read at the last poll.
  uint8_t connected = 0;
  // One bit per PadControl held on any pad (d-pad and stick together).
  uint16_t held = 0;
  // The key each held control stands for, chosen when it was pressed and kept until it is let go:
  // Start pressed on "Play" stays RETURN into the game instead of becoming P there and pausing.
  std::array<uint8_t, kPadControls> heldAs{};
  // Controls pressed while the name box was open: they edit the name instead of standing for keys.
  uint16_t heldForName = 0;
  // Each pad's stick direction, for the dead zone's hysteresis.
  std::array<PadStickMemory, platform::kMaxPads> sticks{};
  // Pads pulled out since the shell last asked.
  uint8_t unplugged = 0;
};

extern PadState padState;

// The stick's direction: the axis pushed furthest once it leaves the dead zone. A direction
// holds until the stick comes well back to the centre or clearly turns to the other axis, so a
// stick resting near an edge does not flicker.
StickDirection stickDirection(int16_t x, int16_t y, StickDirection previous);

// The key a control stands for when pressed on a screen; 0 for none.
uint8_t padKeyFor(PadControl control, ScreenState screen);

namespace Pad {

bool open();
void close();
// Reads the pads; Keyboard::poll calls it and lays the held controls' keys over its snapshot.
void poll();
inline bool isHeld(PadControl control) {
  return (padState.held & (1u << static_cast<unsigned>(control))) != 0;
}
inline bool isHeldForName(PadControl control) {
  return (padState.heldForName & (1u << static_cast<unsigned>(control))) != 0;
}
// True while a held control stands for the key.
bool holdsKey(uint8_t code);
// How many pads were pulled out since the last call.
int takeUnplugged();

}  // namespace Pad
