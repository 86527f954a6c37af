/*
 * Reads milliseconds from SDL unless a test has installed its own tick source, and sleeps through
 * SDL.
 */
#include "platform/clock.h"

#include <SDL.h>

namespace platform {
namespace {
TickSource tickSource = nullptr;
}
uint32_t tickCount() {
  return tickSource ? tickSource() : SDL_GetTicks();
}
void setTickSource(TickSource source) {
  tickSource = source;
}
void sleepMilliseconds(uint32_t milliseconds) {
  SDL_Delay(milliseconds);
}
}  // namespace platform
