#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The system's temporary path: TMPDIR when it names an absolute folder, else "/tmp"; no
// trailing slash.
std::string systemTempPath();
uint32_t currentUserId();

// Creates the folder with mode 0700 when it is missing, then accepts it only when it is a real
// folder (not a link), owned by us, with no access for group or others. Anything else is refused,
// because another user could have made it first and filled it with links.
bool makePrivateFolder(const std::string& path);

// A file written from scratch that never follows a link: an older file or link of that name is
// removed first, then the file is created exclusively with O_NOFOLLOW, mode 0600.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool create(const std::string& path);
  bool write(const uint8_t* data, size_t size);
  // False when a late write error shows up.
  bool close();

 private:
  int fd_ = -1;
};

// Writes a temporary file beside path, flushes it to disk and renames it over path, so a crash
// or a full disk leaves either the old file or the new one, never a cut-off one.
bool replaceFile(const std::string& path, const uint8_t* data, size_t size);

// Quiet; a missing file is fine.
void removeFile(const std::string& path);
// The whole file, when it holds at most `limit` bytes.
bool readWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& data);
// Names of the regular files (links to regular files included) in a folder whose names end in
// `suffix` without regard to letter case. Empty when the folder cannot be read.
std::vector<std::string> listFiles(const std::string& folder, const char* suffix);

}  // namespace platform
