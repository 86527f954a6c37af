#pragma once
// Shared inside platform/ only: how the game and its checking child understand each other.

namespace platform {

inline constexpr const char* moduleCheckOption = "--check-module";
// The child reads the module from its standard input when given this as the file.
inline constexpr const char* moduleFromInput = "-";

// Exit codes of the child; any other end (another code, a signal) is a crash.
inline constexpr int checkPassed = 0;
inline constexpr int checkRefused = 3;

// Processor time the child may use: a long module of many channels renders its ten minutes in a
// few seconds, so only a module that sends libxmp round in circles gets near this.
inline constexpr long checkProcessorSeconds = 20;
// Wall-clock time before the game kills a child, for one that waits instead of working; long
// enough for a loaded machine.
inline constexpr long checkWallSeconds = 60;

}  // namespace platform
