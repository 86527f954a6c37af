/*
 * Keeps the plugged pads as a list of readings keyed by id. plug, press, release and stick edit
 * one pad's reading, and read copies the list out, at most kMaxPads entries, along with the number
 * of pads pulled out since the previous read. Any edit to an id that is not plugged in does
 * nothing.
 */
#include "support/fake_pad.h"

#include <algorithm>

FakePad::FakePad() {
  platform::setPadDevice(this);
}
FakePad::~FakePad() {
  platform::setPadDevice(nullptr);
}

bool FakePad::open() {
  opened = canOpen;
  return canOpen;
}

void FakePad::plug(int32_t id) {
  // Plugging an id twice still leaves one pad.
  if (find(id) == nullptr) pads_.push_back(platform::PadReading{id});
}

void FakePad::unplug(int32_t id) {
  const auto gone = std::remove_if(pads_.begin(), pads_.end(),
                                   [id](const platform::PadReading& pad) { return pad.id == id; });
  // Counts every removed entry, so unplugging an absent id adds zero.
  unplugged_ += static_cast<int>(pads_.end() - gone);
  pads_.erase(gone, pads_.end());
}

void FakePad::press(platform::PadButton button, int32_t id) {
  if (platform::PadReading* pad = find(id)) pad->buttons |= platform::padButtonBit(button);
}

void FakePad::release(platform::PadButton button, int32_t id) {
  if (platform::PadReading* pad = find(id)) {
    // The cast back to uint16_t is needed because ~ promotes to int.
    pad->buttons = static_cast<uint16_t>(pad->buttons & ~platform::padButtonBit(button));
  }
}

void FakePad::stick(int16_t x, int16_t y, int32_t id) {
  if (platform::PadReading* pad = find(id)) {
    pad->stickX = x;
    pad->stickY = y;
  }
}

void FakePad::releaseAll() {
  // Keeps only the id; every other field returns to PadReading's defaults.
  for (platform::PadReading& pad : pads_) pad = platform::PadReading{pad.id};
}

int FakePad::read(platform::PadReading pads[platform::kMaxPads], int& unplugged) {
  // The unplugged count is reported once and then reset, so each pull-out reaches one read only.
  unplugged = unplugged_;
  unplugged_ = 0;
  // Pads beyond kMaxPads stay plugged but are not reported.
  const int count = std::min(static_cast<int>(pads_.size()), platform::kMaxPads);
  std::copy_n(pads_.begin(), count, pads);
  return count;
}

platform::PadReading* FakePad::find(int32_t id) {
  for (platform::PadReading& pad : pads_) {
    if (pad.id == id) return &pad;
  }
  return nullptr;
}
