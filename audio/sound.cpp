#include "audio/sound.h"

namespace Sound {
bool open() { return false; }
bool loadEffects() { return false; }
void play(int) {}
void close() {}
}  // namespace Sound
