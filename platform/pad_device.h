#pragma once
#include <cstdint>

namespace platform {

// The controls of a game pad the game uses, named by where they sit on the common pads (the
// face buttons by their place, not by the letters printed on them).
enum class PadButton : uint8_t { Up, Down, Left, Right, South, East, West, North, Start, Back };
constexpr int kPadButtons = 10;
constexpr int kMaxPads = 8;

constexpr uint16_t padButtonBit(PadButton button) {
  return static_cast<uint16_t>(1u << static_cast<unsigned>(button));
}

// One pad as it is now.
struct PadReading {
  int32_t id = -1;       // the same for as long as the pad stays plugged in
  uint16_t buttons = 0;  // padButtonBit of every button down
  int16_t stickX = 0;    // the left stick, right positive
  int16_t stickY = 0;    // down positive
};

// The pads plugged in, at any time: several at once, each coming and going while the game runs.
class PadDevice {
 public:
  virtual ~PadDevice() = default;
  virtual bool open() = 0;
  virtual void close() = 0;
  // Fills `pads` with the pads plugged in now (at most kMaxPads) and returns how many; sets
  // `unplugged` to the number of pads pulled out since the last read. A button pressed and
  // released between two reads still reads as down once.
  virtual int read(PadReading pads[kMaxPads], int& unplugged) = 0;
};

PadDevice& padDevice();
// Installs another implementation (tests); nullptr restores the SDL one.
void setPadDevice(PadDevice* device);

}  // namespace platform
