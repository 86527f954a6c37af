/*
 * Keeps the fake time in one file-level variable that readFake returns, installed as the tick
 * source while a FakeClock lives. All instances share that one time.
 */
#include "support/fake_clock.h"

#include "platform/clock.h"

namespace {
uint32_t fakeNow = 0;
uint32_t readFake() {
  return fakeNow;
}
}  // namespace

FakeClock::FakeClock(uint32_t start) {
  fakeNow = start;
  platform::setTickSource(readFake);
}
FakeClock::~FakeClock() {
  platform::setTickSource(nullptr);
}
void FakeClock::set(uint32_t now) {
  fakeNow = now;
}
void FakeClock::advance(uint32_t milliseconds) {
  // Wraps around past 2^32 - 1, as any uint32_t does.
  fakeNow += milliseconds;
}
uint32_t FakeClock::now() const {
  return fakeNow;
}
