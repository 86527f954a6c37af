#pragma once

namespace platform {

// A closed terminal (SIGHUP) ends the game the way the window's close button does, options saved,
// instead of killing it. SDL already turns SIGINT and SIGTERM into a quit request.
void catchHangUp();
// True once a hang-up arrived that nobody took yet.
bool hangUpPending();
// Takes the pending hang-up: true once per signal.
bool takeHangUp();

}  // namespace platform
