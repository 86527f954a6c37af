#include "audio/music.h"

namespace Music {
bool start() { return false; }
bool load(const FileEntry*) { return false; }
void play() {}
void stop() {}
void poll() {}
void next(bool) {}
void shutdown() {}
}  // namespace Music
