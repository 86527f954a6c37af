#pragma once

// The playlist's side of the module checks: a module plays only once a check in a child process
// got through it (the verdict is remembered per file between runs); what must not play is named
// once on stderr and passed, and the playlist goes on with the next. Used by the playlist only.
namespace MusicChecks {

// Makes the current playlist entry ready: loads it when known to be safe, holds it for its check
// when not known yet, and moves the playlist on (the way it last moved) past modules that must
// not play. True when a module is loaded; false when it waits for its check or nothing in the
// playlist can play.
bool settle();

// Takes the verdict of a finished check (settling the current module when it waited for it),
// then keeps one check running while the playlist has modules not yet checked. Never waits.
void poll();

// Ends a running check and forgets the waiting module.
void cancel();

}  // namespace MusicChecks
