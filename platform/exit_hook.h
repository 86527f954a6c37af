#pragma once

namespace platform {

// One function run when the process exits through exit() (the display server's library ends the
// process that way when the display is lost); installing another replaces it, nullptr removes it.
void setExitHook(void (*hook)());

}  // namespace platform
