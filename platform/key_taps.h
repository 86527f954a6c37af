#pragma once
#include <array>
#include <atomic>
#include <cstdint>

namespace platform {

// The game reads the keyboard as snapshots, a few times per frame. With frames paced to the
// display, a key tapped and released within one refresh would fall between two snapshots and be
// lost. A tap is therefore reported down for at least kMinimumTap milliseconds after its press.
// Presses arrive from the event pump; the atomics keep that safe should a driver deliver them
// from another thread.
class KeyTaps {
 public:
  static constexpr uint32_t kMinimumTap = 50;
  static constexpr int kKeys = 512;

  void press(int key, uint32_t now) {
    if (key < 0 || key >= kKeys) return;
    pressTick_[key].store(kPressed | now, std::memory_order_relaxed);
  }

  bool held(int key, uint32_t now) {
    if (key < 0 || key >= kKeys) return false;
    const uint64_t press = pressTick_[key].load(std::memory_order_relaxed);
    if ((press & kPressed) == 0) return false;
    if (now - static_cast<uint32_t>(press) < kMinimumTap) return true;
    pressTick_[key].store(0, std::memory_order_relaxed);
    return false;
  }

  void clear() {
    for (auto& tick : pressTick_) tick.store(0, std::memory_order_relaxed);
  }

 private:
  // A press is its tick with a marker bit above it, so any tick (0 included) can be stored.
  static constexpr uint64_t kPressed = uint64_t{1} << 32;
  std::array<std::atomic<uint64_t>, kKeys> pressTick_{};
};

}  // namespace platform
