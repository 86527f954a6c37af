#pragma once
#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start, wrapping at 2^32. Every timed step of the game takes
// differences of these values modulo 2^32.
uint32_t tickCount();

// Tests replace the clock with a scripted one; nullptr puts the system clock back.
using TickSource = uint32_t (*)();
void setTickSource(TickSource source);

void sleepMilliseconds(uint32_t milliseconds);

}  // namespace platform
