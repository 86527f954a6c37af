#pragma once
#include <cstdint>
#include <vector>

#include "platform/pad_device.h"

// Pads a test plugs in, presses and pulls out. Installed while it lives.
class FakePad final : public platform::PadDevice {
 public:
  FakePad();
  ~FakePad() override;
  FakePad(const FakePad&) = delete;
  FakePad& operator=(const FakePad&) = delete;

  void plug(int32_t id = 1);
  void unplug(int32_t id = 1);
  void press(platform::PadButton button, int32_t id = 1);
  void release(platform::PadButton button, int32_t id = 1);
  void stick(int16_t x, int16_t y, int32_t id = 1);
  // Every button up and every stick centred, on every pad.
  void releaseAll();

  bool canOpen = true;
  bool opened = false;

  bool open() override;
  void close() override { opened = false; }
  int read(platform::PadReading pads[platform::kMaxPads], int& unplugged) override;

 private:
  platform::PadReading* find(int32_t id);
  std::vector<platform::PadReading> pads_;
  int unplugged_ = 0;
};
