#include "input/keyboard.h"

#include "gfx/video.h"
#include "platform/keyboard_device.h"

namespace Keyboard {
KeyboardState state{};

namespace {
enum class DeviceState : uint8_t { NotOpened, Open, Failed, Closed };
DeviceState device = DeviceState::NotOpened;

bool readInto(KeyboardState& snapshot) {
  return platform::keyboardDevice().readState(snapshot.data());
}
}  // namespace

bool open() {
  if (!platform::keyboardDevice().open()) {
    debugTrace("Error keyboard device\n");
    device = DeviceState::Failed;
    return false;
  }
  device = DeviceState::Open;
  return true;
}

void poll() {
  if (device == DeviceState::Failed || device == DeviceState::Closed) {
    return;
  }
  // A read can fail while the focus comes back; one retry in the same call still hands the
  // caller a current snapshot. When both fail the previous snapshot stands.
  KeyboardState snapshot{};
  if (readInto(snapshot) || readInto(snapshot)) {
    state = snapshot;
  }
}

void close() {
  if (device == DeviceState::Open) {
    platform::keyboardDevice().close();
  }
  device = DeviceState::Closed;
}

}  // namespace Keyboard
