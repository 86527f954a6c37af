/*
 * Decides whether the game runs portable or installed under a prefix, and derives the installed
 * game's data folder and per-user folder from an executable path and the environment.
 * findGameFolders uses userDataHome for the user folder. prepareUserFolder then creates that
 * folder and proves it writable.
 */
#include "platform/game_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool makeFolders(const std::string& folder) {
  if (isFolder(folder)) return true;
  const size_t slash = folder.find_last_of('/');
  // Parents come first through recursion: "/a/b/c" makes "/a", then "/a/b", then "/a/b/c". The
  // slash > 0 test stops at the root, so "/a" never recurses into an empty path.
  if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash))) {
    return false;
  }
  // EEXIST with a real folder covers another process creating it between the check above and this
  // mkdir.
  return mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && isFolder(folder));
}

}  // namespace

std::string executablePath() {
  std::vector<char> buffer(4096);
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  // readlink does not terminate the text and quietly cuts it at the buffer size. A result that
  // fills the 4095 usable bytes may therefore be cut, so it is refused.
  if (length <= 0 || static_cast<size_t>(length) >= buffer.size() - 1) return std::string();
  return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string userDataHome() {
  // A relative XDG_DATA_HOME is invalid and ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') return dataHome;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  if (home == nullptr || home[0] != '/') return std::string();
  return std::string(home) + "/.local/share";
}

GameFolders findGameFolders(const std::string& executable) {
  GameFolders folders;
  if (executable.empty()) return folders;
  std::error_code error;
  const fs::path program = fs::absolute(executable, error).lexically_normal();
  if (error) return folders;
  const fs::path own = program.parent_path();
  if (isFolder(own / "Skins")) return folders;
  const fs::path data = own.parent_path() / "share" / "quarvent";
  // An executable directly in "/" has no prefix above it and counts as portable.
  if (own == own.root_path() || !isFolder(data)) return folders;
  folders.installed = true;
  folders.dataFolder = data.string();
  const std::string home = userDataHome();
  if (!home.empty()) folders.userFolder = home + "/quarvent";
  return folders;
}

bool prepareUserFolder(const std::string& folder, std::initializer_list<const char*> inside) {
  if (folder.empty() || folder[0] != '/' || !makeFolders(folder)) return false;
  // Permissions alone do not tell: a read-only mount or a full quota refuses a root-owned
  // process as well. A file actually written is the proof.
  const std::string probe = folder + "/.write-test-" + std::to_string(getpid());
  OutputFile file;
  const bool written = file.create(probe) && file.write(reinterpret_cast<const uint8_t*>("x"), 1);
  const bool closed = file.close();
  removeFile(probe);
  if (!written || !closed) return false;
  for (const char* name : inside) mkdir((folder + "/" + name).c_str(), 0755);
  return true;
}

}  // namespace platform
