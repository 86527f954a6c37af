#pragma once
#include <cstdint>

struct FileEntry;

// The background playlist over musicList. Every failure is silent: musicAvailable turns false
// and the music stays off for the rest of the run.
namespace Music {

bool start();
bool load(const FileEntry* entry);
// (Re)starts the loaded module from its beginning, unless the music option is None.
void play();
void stop();
// Once per main-loop pass: in Next, moves on once the running module has wrapped to its start.
void poll();
void next(bool forward);
void shutdown();

// Follows a change of the music option; call it after musicOption already holds newOption.
// `forward` tells which way the option was stepped.
void optionChanged(int8_t newOption, bool forward);

// True while a module is playing (tests, and the poll).
bool playing();

}  // namespace Music
