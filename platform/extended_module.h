#pragma once
// Shared inside platform/ only: how the game hands a module to libxmp, the same in the player and
// in the check that runs before it.
#include <xmp.h>

#include <cstddef>
#include <cstdint>

namespace platform {

// Loads `image` into `context` from memory, so no depacker or helper program ever runs, and only
// when it is a genuine Extended Module: the signature at its start, and libxmp's own test naming
// the FastTracker 2 format (and no other of the formats it knows). The image may be freed after.
bool loadExtendedModule(xmp_context context, const uint8_t* image, size_t size);

// Starts the loaded module with the game's player settings for an output of `channels` 16-bit
// channels at `frequency`.
bool startModulePlayback(xmp_context context, int frequency, int channels);

}  // namespace platform
