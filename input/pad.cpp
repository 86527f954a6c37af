/*
 * Reads every pad from the platform device and folds their buttons and sticks into one bitmask of
 * held controls. For each control newly pressed, it picks the key that control stands for on the
 * current screen (shared.screenState) and keeps that key in heldAs until release; Keyboard::poll
 * then sets those keys' bits in its snapshot. Each pad's last stick direction is kept in
 * padState.sticks, keyed by pad id, so stickDirection can apply hysteresis. padState is registered
 * as a state record; poll does nothing until open succeeds, and close resets every field.
 */
#include "input/pad.h"

#include <algorithm>
#include <cstdlib>

#include "core/report.h"
#include "core/state_records.h"
#include "input/key_bindings.h"
#include "input/key_codes.h"

PadState padState;

namespace {

RegisteredRecord<PadState> registration{padState};

// Out of 32767: a pad's stick rests up to a few thousand off centre, and worn ones further.
constexpr int kDeadZone = 8000;
// Once a direction is held it survives down to more than 6000 along it, below the 8000 needed to
// start one. For example, with Right held, x = 7000 keeps Right; with nothing held, x = 7000 gives
// None.
constexpr int kLetGo = 6000;

// How far the stick is pushed in the direction's own sense: Up and Left negate the axis, so
// pushing toward them counts as positive.
int along(StickDirection direction, int x, int y) {
  switch (direction) {
    case StickDirection::Up:
      return -y;
    case StickDirection::Down:
      return y;
    case StickDirection::Left:
      return -x;
    case StickDirection::Right:
      return x;
    default:
      return 0;
  }
}

// The magnitude on the other axis, used to notice the stick turning away.
int across(StickDirection direction, int x, int y) {
  const bool vertical = direction == StickDirection::Up || direction == StickDirection::Down;
  return std::abs(vertical ? x : y);
}

PadControl controlOf(StickDirection direction) {
  switch (direction) {
    case StickDirection::Up:
      return PadControl::Up;
    case StickDirection::Down:
      return PadControl::Down;
    case StickDirection::Left:
      return PadControl::Left;
    default:
      return PadControl::Right;
  }
}

// The enum value is the bit index: Up (0) gives 1 and Back (9) gives 512, so all ten controls fit
// in the uint16_t masks.
uint16_t bitOf(PadControl control) {
  return static_cast<uint16_t>(1u << static_cast<unsigned>(control));
}

// In play, the d-pad's up and down rotate like West and East, Start pauses and Back escapes. Any
// value outside the enum falls through to 0.
uint8_t playKeyFor(PadControl control) {
  switch (control) {
    case PadControl::Left:
      return boundKey(Binding::MoveLeft);
    case PadControl::Right:
      return boundKey(Binding::MoveRight);
    case PadControl::Up:
    case PadControl::West:
      return boundKey(Binding::RotateLeft);
    case PadControl::Down:
    case PadControl::East:
      return boundKey(Binding::RotateRight);
    case PadControl::North:
      return boundKey(Binding::MoveDown);
    case PadControl::South:
      return boundKey(Binding::Drop);
    case PadControl::Start:
      return KeyCode::P;
    case PadControl::Back:
      return KeyCode::Escape;
  }
  return 0;
}

// West and North stand for no key in the menus.
uint8_t menuKeyFor(PadControl control) {
  switch (control) {
    case PadControl::Up:
      return KeyCode::Up;
    case PadControl::Down:
      return KeyCode::Down;
    case PadControl::Left:
      return KeyCode::Left;
    case PadControl::Right:
      return KeyCode::Right;
    case PadControl::South:
    case PadControl::Start:
      return KeyCode::Return;
    case PadControl::East:
    case PadControl::Back:
      return KeyCode::Escape;
    default:
      return 0;
  }
}

// The table has nothing else to do there: any button leaves it, the sides turn to the next
// difficulty's table.
uint8_t highScoreKeyFor(PadControl control) {
  switch (control) {
    case PadControl::Left:
    case PadControl::Right:
      return KeyCode::F3;
    case PadControl::South:
    case PadControl::East:
    case PadControl::Start:
    case PadControl::Back:
      return KeyCode::Escape;
    default:
      return 0;
  }
}

// Returns the slot already owned by the id, else claims the first unused slot (id -1). When every
// slot is taken by another id, slot 0 is returned and shared.
StickDirection& stickMemory(int32_t id, std::array<PadStickMemory, platform::kMaxPads>& last) {
  for (PadStickMemory& memory : last) {
    if (memory.id == id) return memory.direction;
  }
  for (PadStickMemory& memory : last) {
    if (memory.id == -1) {
      memory.id = id;
      return memory.direction;
    }
  }
  return last[0].direction;
}

// The controls held on all pads together, each pad's stick turned into a direction.
uint16_t heldControls(const platform::PadReading* pads, int count) {
  // Built fresh at each poll, so only pads present in this reading keep a direction.
  std::array<PadStickMemory, platform::kMaxPads> sticks{};
  uint16_t held = 0;
  for (int i = 0; i < count; ++i) {
    const platform::PadReading& pad = pads[i];
    held |= pad.buttons;
    StickDirection previous = StickDirection::None;
    for (const PadStickMemory& memory : padState.sticks) {
      if (memory.id == pad.id) previous = memory.direction;
    }
    const StickDirection direction = stickDirection(pad.stickX, pad.stickY, previous);
    stickMemory(pad.id, sticks) = direction;
    if (direction != StickDirection::None) held |= bitOf(controlOf(direction));
  }
  // A pad that left takes its stick's memory with it.
  padState.sticks = sticks;
  return held;
}

}  // namespace

StickDirection stickDirection(int16_t x, int16_t y, StickDirection previous) {
  if (previous != StickDirection::None) {
    const int pushed = along(previous, x, y);
    // A held direction stays while it is pushed past kLetGo and the other axis is at most twice
    // that push. With Right held, x = 7000 and y = 12000 keeps Right (12000 <= 14000); at y =
    // 15000 it lets go, and since |y| > |x| and y > 8000 it becomes Down.
    if (pushed > kLetGo && across(previous, x, y) <= 2 * pushed) return previous;
  }
  // Ties go to the horizontal axis.
  if (std::abs(x) >= std::abs(y)) {
    if (x > kDeadZone) return StickDirection::Right;
    if (x < -kDeadZone) return StickDirection::Left;
  } else {
    if (y > kDeadZone) return StickDirection::Down;
    if (y < -kDeadZone) return StickDirection::Up;
  }
  return StickDirection::None;
}

// While the name box is open, only Start and Back stand for keys; the other controls give 0 and
// are tracked in heldForName instead.
uint8_t padKeyFor(PadControl control, ScreenState screen) {
  switch (screen) {
    case ScreenState::Play:
    case ScreenState::Pause:
      return playKeyFor(control);
    case ScreenState::EnterName:
      if (control == PadControl::Start) return KeyCode::Return;
      if (control == PadControl::Back) return KeyCode::Escape;
      return 0;
    case ScreenState::HighScores:
      return highScoreKeyFor(control);
    default:
      return menuKeyFor(control);
  }
}

namespace Pad {

bool open() {
  padState.deviceOpen = platform::padDevice().open();
  if (!padState.deviceOpen) debugTrace("Error pad device\n");
  return padState.deviceOpen;
}

void close() {
  if (padState.deviceOpen) platform::padDevice().close();
  padState = PadState{};
}

void poll() {
  if (!padState.deviceOpen) return;
  platform::PadReading pads[platform::kMaxPads];
  int unplugged = 0;
  const int count = platform::padDevice().read(pads, unplugged);
  // The unplug count saturates at 255 rather than wrapping the uint8_t.
  padState.unplugged = static_cast<uint8_t>(std::min(255, padState.unplugged + unplugged));
  // With no pads now and none before there is nothing to release; when the last pad leaves, one
  // pass still runs and clears every held control.
  if (count == 0 && padState.connected == 0) return;
  padState.connected = static_cast<uint8_t>(count);
  const uint16_t before = padState.held;
  const uint16_t now = heldControls(pads, count);
  const ScreenState screen = shared.screenState;
  for (int c = 0; c < kPadControls; ++c) {
    const auto control = static_cast<PadControl>(c);
    const uint16_t bit = bitOf(control);
    if ((now & bit) == 0) {
      padState.heldAs[c] = 0;
      padState.heldForName &= static_cast<uint16_t>(~bit);
    } else if ((before & bit) == 0) {
      padState.heldAs[c] = padKeyFor(control, screen);
      if (screen == ScreenState::EnterName) padState.heldForName |= bit;
    }
  }
  padState.held = now;
}

bool holdsKey(uint8_t code) {
  // heldAs uses 0 for "no key", so without this check an unbound code 0 would match every released
  // control.
  if (padState.held == 0 || code == 0) return false;
  for (uint8_t key : padState.heldAs) {
    if (key == code) return true;
  }
  return false;
}

// Reading the count clears it, so each pull-out is reported once.
int takeUnplugged() {
  const int count = padState.unplugged;
  padState.unplugged = 0;
  return count;
}

}  // namespace Pad
