#include "persist/high_score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr uint8_t kLevelKey = 0x36;
constexpr uint32_t kScoreKey = 0x829860A1u;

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

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

HighScoreFileBytes encodeHighScores(const HighScoreTable& table) {
  HighScoreFileBytes bytes{};
  for (size_t i = 0; i < table.size(); ++i) {
    const HighScoreEntry& entry = table[i];
    uint8_t* out = bytes.data() + i * kHighScoreEntryBytes;
    for (size_t k = 0; k < entry.name.size(); ++k) {
      out[k] = static_cast<uint8_t>(~static_cast<uint8_t>(entry.name[k]));
    }
    out[16] = static_cast<uint8_t>(entry.level ^ kLevelKey);
    for (size_t k = 0; k < entry.reserved.size(); ++k) out[17 + k] = entry.reserved[k];
    const uint32_t scrambled = static_cast<uint32_t>(entry.score) ^ kScoreKey;
    for (size_t k = 0; k < 4; ++k) out[20 + k] = static_cast<uint8_t>(scrambled >> (8 * k));
  }
  return bytes;
}

HighScoreTable decodeHighScores(const HighScoreFileBytes& bytes) {
  HighScoreTable table{};
  for (size_t i = 0; i < table.size(); ++i) {
    HighScoreEntry& entry = table[i];
    const uint8_t* in = bytes.data() + i * kHighScoreEntryBytes;
    for (size_t k = 0; k < entry.name.size(); ++k) {
      entry.name[k] = static_cast<char>(static_cast<uint8_t>(~in[k]));
    }
    entry.level = static_cast<uint8_t>(in[16] ^ kLevelKey);
    for (size_t k = 0; k < entry.reserved.size(); ++k) entry.reserved[k] = in[17 + k];
    uint32_t scrambled = 0;
    for (size_t k = 0; k < 4; ++k) scrambled |= static_cast<uint32_t>(in[20 + k]) << (8 * k);
    entry.score = static_cast<int32_t>(scrambled ^ kScoreKey);
  }
  return table;
}

bool readFileRecord(const char* path, uint8_t* data, size_t size) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return false;
  const size_t got = std::fread(data, 1, size, file);
  std::fclose(file);
  return got == size;
}

bool replaceFile(const char* path, const uint8_t* data, size_t size) {
  const std::filesystem::path target(path);
  std::string pattern = (target.parent_path() / (target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return false;
  // mkstemp creates the file for its owner only; a score file is as readable as any other.
  ::fchmod(fd, 0644);
  const bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(pattern.c_str(), path) != 0) {
    ::unlink(pattern.c_str());
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}
