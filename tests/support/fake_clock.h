#pragma once
#include <cstdint>

// A scripted clock for the game's timers. Install it in a test's SetUp; the destructor puts the
// system clock back.
class FakeClock {
 public:
  explicit FakeClock(uint32_t start = 1000);
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void set(uint32_t now);
  void advance(uint32_t milliseconds);
  uint32_t now() const;
};
