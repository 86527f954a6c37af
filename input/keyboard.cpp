#include "input/keyboard.h"

#include "core/report.h"
#include "input/pad.h"
#include "platform/keyboard_device.h"

namespace Keyboard {

namespace {

bool readInto(KeyboardState& snapshot) {
  return platform::keyboardDevice().readState(snapshot.data());
}

}  // namespace

bool open() {
  if (!platform::keyboardDevice().open()) {
    debugTrace("Error keyboard device\n");
    inputState.device = KeyboardDeviceState::Failed;
    return false;
  }
  inputState.device = KeyboardDeviceState::Open;
  return true;
}

void poll() {
  if (inputState.device == KeyboardDeviceState::Failed ||
      inputState.device == KeyboardDeviceState::Closed) {
    return;
  }
  // A read can fail while the focus comes back; one retry in the same call still hands the
  // caller a current snapshot. When both fail the previous snapshot stands.
  KeyboardState snapshot{};
  if (readInto(snapshot) || readInto(snapshot)) {
    inputState.keyboardState = snapshot;
  }
  Pad::poll();
  if (padState.held == 0) return;
  for (uint8_t code : padState.heldAs) {
    if (code != 0) inputState.keyboardState[code] |= 0x80;
  }
}

void close() {
  if (inputState.device == KeyboardDeviceState::Open) {
    platform::keyboardDevice().close();
  }
  inputState.device = KeyboardDeviceState::Closed;
}

}  // namespace Keyboard
