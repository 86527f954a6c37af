/*
 * Finds or creates the per-user cache folder, describes files by size and modification time, and
 * replaces cache files in one rename.
 */
#include "platform/cache_files.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/files.h"

namespace platform {

std::string userCacheFolder() {
  std::string base;
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  // A relative XDG_CACHE_HOME is invalid and ignored.
  if (cacheHome != nullptr && cacheHome[0] == '/') {
    base = cacheHome;
  } else {
    const char* home = std::getenv("HOME");
    // An unset or relative HOME falls back to the home folder in the password database.
    if (home == nullptr || home[0] != '/') {
      const passwd* user = getpwuid(getuid());
      home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] != '/') return std::string();
    base = std::string(home) + "/.cache";
  }
  // An existing base folder is taken as it is; only the game's own subfolder goes through
  // makePrivateFolder.
  if (mkdir(base.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
  const std::string folder = base + "/quarvent";
  return makePrivateFolder(folder) ? folder : std::string();
}

bool fileStamp(const std::string& path, FileStamp& stamp) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  stamp.size = static_cast<uint64_t>(info.st_size);
  // Seconds and nanoseconds become one count: tv_sec 2 with tv_nsec 5 gives 2000000005.
  stamp.modifiedNanoseconds =
      static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return true;
}

std::string absolutePath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  std::vector<char> folder(4096);
  // When the working folder cannot be read (or is longer than the buffer), the relative path comes
  // back unchanged.
  if (getcwd(folder.data(), folder.size()) == nullptr) return path;
  return std::string(folder.data()) + "/" + path;
}

bool replaceCacheFile(const std::string& path, const std::string& text) {
  // The process id in the name keeps two running copies from writing the same temporary file.
  const std::string temporary = path + ".new-" + std::to_string(getpid());
  OutputFile file;
  if (!file.create(temporary) ||
      !file.write(reinterpret_cast<const uint8_t*>(text.data()), text.size()) || !file.close()) {
    removeFile(temporary);
    return false;
  }
  // rename replaces the old file in one step; on failure the temporary is removed so none is left
  // behind.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    removeFile(temporary);
    return false;
  }
  return true;
}

}  // namespace platform
