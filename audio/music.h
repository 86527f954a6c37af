#pragma once
#include <cstdint>

struct FileEntry;

// The background playlist over musicList. A module is played only once a check in a child
// process got through it (see music_checks.h); one that must not play is named on stderr and
// passed, and the playlist goes on with the next. A player that cannot start or play at all turns
// musicAvailable false and the music off for the rest of the run.
namespace Music {

bool start();
// Makes `entry` (of musicList) the current module: loaded at once when known to be safe, or held
// until its check ends (Music::poll). Modules that must not play are passed the way the playlist
// last moved. True when a module is loaded.
bool load(const FileEntry* entry);
// (Re)starts the loaded module from its beginning, unless the music option is None; a module
// waiting for its check starts as soon as it is found safe.
void play();
void stop();
// Once per main-loop pass: takes the verdicts of the checks; in Next, moves on once the running
// module has wrapped to its start.
void poll();
void next(bool forward);
void shutdown();

// Follows a change of the music option; call it after musicOption already holds newOption.
// `forward` tells which way the option was stepped.
void optionChanged(int8_t newOption, bool forward);

// Holds the music while the game is paused or out of sight, and lets it go on afterwards; a
// module started meanwhile starts held.
void setPaused(bool paused);

// True while a module is playing (tests, and the poll).
bool playing();
// True while the current module waits for its check.
bool waitingForCheck();

}  // namespace Music
