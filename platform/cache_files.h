#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// What the game keeps per user between runs to save work (nothing that would be missed if lost).
namespace platform {

// $XDG_CACHE_HOME/quarvent, else ~/.cache/quarvent, created with mode 0700 when missing and
// accepted only as a real folder of ours that no one else can enter. Empty when there is none.
std::string userCacheFolder();

// Size and modification time of a regular file.
struct FileStamp {
  uint64_t size = 0;
  int64_t modifiedNanoseconds = 0;
};
bool fileStamp(const std::string& path, FileStamp& stamp);

// The path as seen from the root, when it is relative to the current folder.
std::string absolutePath(const std::string& path);

// Writes a temporary file beside path and renames it over path, so that readers see the old or
// the new content; not flushed to disk, since a cache lost in a crash is only work to redo.
bool replaceCacheFile(const std::string& path, const std::string& text);

}  // namespace platform
