#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One entry of a test archive.
struct ZipItem {
  std::string name;
  std::string data;
  bool folder = false;  // a folder entry; libzip adds the trailing '/'
};

// Writes a zip archive (deflated entries), creating the parent folders. False on failure.
bool writeZip(const std::filesystem::path& path, const std::vector<ZipItem>& items);

// One entry of `size` zero bytes: a few hundred KB on disk, however large it inflates.
bool writeZeroFilledZip(const std::filesystem::path& path, const std::string& entryName,
                        uint64_t size);

// Rewrites the uncompressed size recorded for the first entry, in its local header and in the
// central directory alike, so that the archive still passes the consistency checks but lies.
bool patchRecordedSize(const std::filesystem::path& path, uint32_t claimedSize);

// Bytes of a file, or empty when it cannot be read.
std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);
void writeFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
