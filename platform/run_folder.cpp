#include "platform/run_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace platform {

namespace {

constexpr const char* kPrefix = "run-";
constexpr const char* kLockName = ".lock";
constexpr time_t kStartingSeconds = 10;

// This copy's folder, the folder it is in and the descriptor holding its lock, kept for the
// whole process: two copies must never share a folder, whatever the game's records are reset to.
struct RunFolder {
  std::string userFolder;
  std::string path;
  // A child forked from the game inherits this record but not the folder: only the process
  // that made it removes it.
  pid_t owner = 0;
  int lockFd = -1;
  bool exitHookSet = false;
};

RunFolder& current() {
  static RunFolder folder;
  return folder;
}

// Only plain files are ever extracted, so one level is all there is to empty.
void removeFolderAndFiles(const std::string& path) {
  const int folderFd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folderFd < 0) return;
  DIR* directory = ::fdopendir(folderFd);
  if (directory == nullptr) {
    ::close(folderFd);
    return;
  }
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(directory)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names.emplace_back(entry->d_name);
    }
  }
  for (const std::string& name : names) ::unlinkat(::dirfd(directory), name.c_str(), 0);
  ::closedir(directory);
  ::rmdir(path.c_str());
}

// A folder whose lock nobody holds belongs to a copy that has ended. A copy that is just starting
// has made its folder but not yet taken its lock, for a moment: a folder that new is left alone.
bool abandoned(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || info.st_mtime + kStartingSeconds >= ::time(nullptr)) {
    return false;
  }
  const std::string lock = path + "/" + kLockName;
  const int fd = ::open(lock.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  // Without a lock the copy died before it could take one.
  if (fd < 0) return true;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

void removeAtExit() {
  removeRunFolder();
}

}  // namespace

void removeAbandonedRunFolders(const std::string& userFolder) {
  DIR* directory = ::opendir(userFolder.c_str());
  if (directory == nullptr) return;
  std::vector<std::string> candidates;
  while (const dirent* entry = ::readdir(directory)) {
    if (std::strncmp(entry->d_name, kPrefix, std::strlen(kPrefix)) == 0) {
      candidates.push_back(userFolder + "/" + entry->d_name);
    }
  }
  ::closedir(directory);
  for (const std::string& path : candidates) {
    if (path == current().path) continue;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
      continue;
    }
    if (abandoned(path)) removeFolderAndFiles(path);
  }
}

std::string runFolder(const std::string& userFolder) {
  RunFolder& folder = current();
  if (userFolder.empty()) return std::string();
  struct stat info {};
  if (!folder.path.empty() && folder.owner == ::getpid() && folder.userFolder == userFolder &&
      ::lstat(folder.path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    return folder.path;
  }
  // A different user folder (the temporary path changed), or ours was swept away meanwhile.
  removeRunFolder();
  removeAbandonedRunFolders(userFolder);
  std::string pattern = userFolder + "/" + kPrefix + "XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) return std::string();
  const std::string lock = pattern + "/" + kLockName;
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (fd >= 0) ::close(fd);
    removeFolderAndFiles(pattern);
    return std::string();
  }
  folder.userFolder = userFolder;
  folder.owner = ::getpid();
  folder.path = pattern;
  folder.lockFd = fd;
  if (!folder.exitHookSet) {
    folder.exitHookSet = std::atexit(removeAtExit) == 0;
  }
  return folder.path;
}

void removeRunFolder() {
  RunFolder& folder = current();
  if (folder.path.empty()) return;
  if (folder.owner == ::getpid()) removeFolderAndFiles(folder.path);
  if (folder.lockFd >= 0) ::close(folder.lockFd);
  folder.lockFd = -1;
  folder.path.clear();
}

}  // namespace platform
