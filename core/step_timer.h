#pragma once
#include <cstdint>

// The game's timed steps (gravity, key repeat, the score count-up, animations, the screen zoom)
// each fire once more than their interval has passed since the step before: with a tight loop
// that is every interval + 1 milliseconds. Frames are paced to the display, so a step can only
// be looked at once per refresh; stepDue books each step at the moment it fell due, not at the
// frame that noticed it, and keeps answering true while steps are still owed, so the caller runs
// every step due since the last frame and the game keeps its own speed on any display.

// A step more than this late was not held up by the display (no display refreshes less often
// than 20 times a second) but by the game: it was paused, in the background, or the step was
// switched off. It then starts afresh from now instead of catching up, as it always did.
constexpr uint32_t kLongestCatchUp = 50;

inline bool stepDue(uint32_t& last, uint32_t now, uint32_t interval) {
  const uint32_t elapsed = now - last;
  if (elapsed <= interval) return false;
  if (elapsed - interval > kLongestCatchUp) {
    last = now;
  } else {
    last += interval + 1;
  }
  return true;
}
