#pragma once
#include <string>

namespace platform {

// A folder of this running copy alone, "run-XXXXXX" inside `userFolder` (which must already be a
// private folder of ours), made on the first call and the same for the rest of the run (made
// afresh should `userFolder` change or the folder vanish). While
// the copy runs it holds a lock on the folder; the folder is removed when the program exits.
// Folders that copies which died left behind (their lock is free) are removed on the way.
// Empty when no folder could be made.
std::string runFolder(const std::string& userFolder);

// Removes the folders of copies that no longer run; the folder of a live copy is left alone.
void removeAbandonedRunFolders(const std::string& userFolder);

// Removes this copy's folder now (it is also removed at exit). A forked child only forgets the
// folder of the process it came from.
void removeRunFolder();

}  // namespace platform
