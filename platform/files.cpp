/*
 * Wraps POSIX file calls for the game: complete writes that survive interrupted calls, files
 * created without following links, atomic replacement through a temporary file and rename,
 * size-bounded whole-file reads and suffix-filtered folder listings. replaceFile writes, fsyncs
 * and closes the temporary before renaming it, then fsyncs the folder so the rename itself reaches
 * disk. OutputFile holds one descriptor from create to close, and its destructor closes it if
 * close was never called.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// Loops because write may store fewer bytes than asked. An EINTR retries the same span; any other
// error gives up, possibly after part of the data was written.
bool writeAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

void syncFolder(const std::string& folder) {
  // An empty folder means the path had no slash, so the file lives in the working folder. Errors
  // are ignored, because the file itself was already fsynced.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool endsWithNoCase(const std::string& text, const char* suffix) {
  size_t length = std::strlen(suffix);
  if (text.size() < length) return false;
  return strncasecmp(text.c_str() + text.size() - length, suffix, length) == 0;
}

}  // namespace

std::string systemTempPath() {
  const char* fromEnvironment = std::getenv("TMPDIR");
  std::string path = (fromEnvironment && fromEnvironment[0] == '/') ? fromEnvironment : "/tmp";
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

uint32_t currentUserId() {
  return static_cast<uint32_t>(geteuid());
}

bool makePrivateFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  // lstat, not stat, so a link with the folder's name is seen as a link and refused by the S_ISDIR
  // test.
  if (lstat(path.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode)) return false;
  if (info.st_uid != geteuid()) return false;
  // Mode 0700 passes; 0750 fails, since 0750 & 077 is 050.
  return (info.st_mode & 077) == 0;
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool OutputFile::create(const std::string& path) {
  if (fd_ >= 0) return false;
  ::unlink(path.c_str());
  // O_EXCL fails if something reappears under the name between the unlink and this open, and
  // O_NOFOLLOW refuses a link there.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  return fd_ >= 0;
}

bool OutputFile::write(const uint8_t* data, size_t size) {
  return fd_ >= 0 && writeAll(fd_, data, size);
}

bool replaceFile(const std::string& path, const uint8_t* data, size_t size) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  // For "saves/a.dat" the temporary is "saves/a.dat.XXXXXX", in the same folder, so the rename
  // stays on one filesystem.
  std::string pattern = path + ".XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return false;
  // mkstemp creates the file for its owner only; the game's files are as readable as any other.
  ::fchmod(fd, 0644);
  const bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(pattern.c_str(), path.c_str()) != 0) {
    ::unlink(pattern.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

bool OutputFile::close() {
  if (fd_ < 0) return false;
  int result = ::close(fd_);
  fd_ = -1;
  return result == 0;
}

void removeFile(const std::string& path) {
  if (!path.empty()) ::unlink(path.c_str());
}

bool readWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& data) {
  data.clear();
  if (path.empty()) return false;
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, and the S_ISREG test below then
  // rejects it.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            static_cast<uint64_t>(info.st_size) <= limit;
  if (ok) {
    data.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < data.size()) {
      ssize_t got = ::read(fd, data.data() + done, data.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    // A file that shrank meanwhile is read as far as it goes.
    data.resize(done);
  }
  ::close(fd);
  if (!ok) data.clear();
  return ok;
}

std::vector<std::string> listFiles(const std::string& folder, const char* suffix) {
  std::vector<std::string> names;
  DIR* directory = opendir(folder.c_str());
  if (!directory) return names;
  while (const dirent* entry = readdir(directory)) {
    std::string name = entry->d_name;
    if (!endsWithNoCase(name, suffix)) continue;
    struct stat info {};
    // stat follows links, so a link to a regular file is listed, while subfolders and broken links
    // are skipped.
    if (stat((folder + "/" + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    names.push_back(name);
  }
  closedir(directory);
  return names;
}

}  // namespace platform
