#pragma once

namespace platform {

// Hands an address to the desktop's opener (xdg-open). True when it took it: it ended well, or is
// still busy with it after a moment (it may wait for the browser it started). False when there is
// no opener or it gave up, so the game can tell the player.
bool openUrlOnDesktop(const char* url);

}  // namespace platform
