#include "platform/pad_device.h"

#include <SDL.h>

#include <array>
#include <atomic>

#include "platform/key_taps.h"

namespace platform {
namespace {

constexpr SDL_GameControllerButton kSdlButtons[kPadButtons] = {
    SDL_CONTROLLER_BUTTON_DPAD_UP,   SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,         SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_START,     SDL_CONTROLLER_BUTTON_BACK,
};

int padButtonOf(int sdlButton) {
  for (int button = 0; button < kPadButtons; ++button) {
    if (kSdlButtons[button] == sdlButton) return button;
  }
  return -1;
}

// Taps are kept per slot and button; the whole table must fit the tap list.
constexpr int kTapsPerSlot = 16;
static_assert(kPadButtons <= kTapsPerSlot && kMaxPads * kTapsPerSlot <= KeyTaps::kKeys);

class SdlPads final : public PadDevice {
 public:
  bool open() override {
    // Pads belong to a game with a window, as the keyboard does: a run without one (the tests,
    // the module check) never starts watching the machine's devices.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // SDL otherwise names a Nintendo pad's buttons by their labels, which puts "A" on the right;
    // the game means places.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Left to itself SDL asks the system for new devices at every event pump, several times a
    // frame; the reads below ask it themselves, and rarely while no pad is plugged in.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
      if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
      ownsSubsystem_ = true;
    }
    taps_.clear();
    SDL_DelEventWatch(&SdlPads::watch, this);
    SDL_AddEventWatch(&SdlPads::watch, this);
    // Pads plugged in before the start announce themselves before the watch is in place.
    changed_.store(true, std::memory_order_relaxed);
    return true;
  }

  void close() override {
    SDL_DelEventWatch(&SdlPads::watch, this);
    for (Slot& slot : slots_) forget(slot);
    count_ = 0;
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    ownsSubsystem_ = false;
  }

  int read(PadReading pads[kMaxPads], int& unplugged) override {
    unplugged = 0;
    // Without a pad this is all a read costs, but for a look for new pads every few frames.
    if (count_ == 0 && !changed_.load(std::memory_order_relaxed)) {
      if (++idleReads_ < kReadsBetweenLooks) return 0;
      idleReads_ = 0;
      SDL_JoystickUpdate();
      if (!changed_.load(std::memory_order_relaxed)) return 0;
    } else {
      // Takes the pads' events (a press and release between two reads included) and arrivals.
      SDL_JoystickUpdate();
    }
    if (changed_.exchange(false, std::memory_order_relaxed)) unplugged = rescan();
    const uint32_t now = SDL_GetTicks();
    int n = 0;
    for (int s = 0; s < kMaxPads; ++s) {
      Slot& slot = slots_[s];
      if (slot.controller == nullptr) continue;
      PadReading& pad = pads[n++];
      pad.id = slot.id.load(std::memory_order_relaxed);
      pad.buttons = 0;
      for (int button = 0; button < kPadButtons; ++button) {
        const bool down = SDL_GameControllerGetButton(slot.controller, kSdlButtons[button]) != 0 ||
                          taps_.held(s * kTapsPerSlot + button, now);
        if (down) pad.buttons |= static_cast<uint16_t>(1u << button);
      }
      pad.stickX = SDL_GameControllerGetAxis(slot.controller, SDL_CONTROLLER_AXIS_LEFTX);
      pad.stickY = SDL_GameControllerGetAxis(slot.controller, SDL_CONTROLLER_AXIS_LEFTY);
    }
    return n;
  }

 private:
  struct Slot {
    SDL_GameController* controller = nullptr;
    std::atomic<SDL_JoystickID> id{-1};
  };

  static int SDLCALL watch(void* self, SDL_Event* event) {
    auto* pads = static_cast<SdlPads*>(self);
    switch (event->type) {
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_JOYDEVICEREMOVED:
        pads->changed_.store(true, std::memory_order_relaxed);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        pads->tap(event->cbutton.which, event->cbutton.button);
        break;
      default:
        break;
    }
    return 0;
  }

  void tap(SDL_JoystickID which, int sdlButton) {
    const int button = padButtonOf(sdlButton);
    if (button < 0) return;
    for (int s = 0; s < kMaxPads; ++s) {
      if (slots_[s].id.load(std::memory_order_relaxed) == which) {
        // The event's own stamp can be older than the clock a read takes; take the clock.
        taps_.press(s * kTapsPerSlot + button, SDL_GetTicks());
        return;
      }
    }
  }

  void forget(Slot& slot) {
    if (slot.controller != nullptr) SDL_GameControllerClose(slot.controller);
    slot.controller = nullptr;
    slot.id.store(-1, std::memory_order_relaxed);
  }

  bool isOpen(SDL_JoystickID id) const {
    for (const Slot& slot : slots_) {
      if (slot.controller != nullptr && slot.id.load(std::memory_order_relaxed) == id) return true;
    }
    return false;
  }

  // Closes the pads that went away and opens the new ones; returns how many went away.
  int rescan() {
    int gone = 0;
    for (Slot& slot : slots_) {
      if (slot.controller == nullptr || SDL_GameControllerGetAttached(slot.controller)) continue;
      // A tap of the pad that left runs out within a frame or two; a pad taking the slot at once
      // could at worst inherit it for that long.
      forget(slot);
      ++gone;
    }
    const int devices = SDL_NumJoysticks();
    for (int index = 0; index < devices; ++index) {
      if (!SDL_IsGameController(index) || isOpen(SDL_JoystickGetDeviceInstanceID(index))) continue;
      Slot* free = nullptr;
      for (Slot& slot : slots_) {
        if (slot.controller == nullptr) {
          free = &slot;
          break;
        }
      }
      if (free == nullptr) break;  // more pads than the game follows: the first ones play
      free->controller = SDL_GameControllerOpen(index);
      if (free->controller == nullptr) continue;
      SDL_Joystick* joystick = SDL_GameControllerGetJoystick(free->controller);
      free->id.store(SDL_JoystickInstanceID(joystick), std::memory_order_relaxed);
    }
    count_ = 0;
    for (const Slot& slot : slots_) count_ += slot.controller != nullptr ? 1 : 0;
    return gone;
  }

  // The game reads about three times a frame: a pad plugged in shows within a fifth of a second.
  static constexpr int kReadsBetweenLooks = 32;

  std::array<Slot, kMaxPads> slots_{};
  int count_ = 0;
  int idleReads_ = 0;
  bool ownsSubsystem_ = false;
  // Set by the event watch when a pad comes or goes; the next read looks at the devices.
  std::atomic<bool> changed_{false};
  KeyTaps taps_;
};

SdlPads sdlPads;
PadDevice* installed = nullptr;
}  // namespace

PadDevice& padDevice() {
  return installed ? *installed : sdlPads;
}
void setPadDevice(PadDevice* device) {
  installed = device;
}

}  // namespace platform
