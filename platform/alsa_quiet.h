#pragma once

namespace platform {

// ALSA prints a dozen lines of its own on a machine without a sound card while SDL looks for a
// device; the game says it once itself. Sets ALSA's error handler to a silent one when the
// library is there (loaded the way SDL loads it, so SDL gets the same copy); does nothing
// otherwise.
void quietenAlsa();

}  // namespace platform
