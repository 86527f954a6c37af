#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Receives the entry's bytes in order, a chunk at a time; false stops the reading.
using ZipChunkSink = std::function<bool(const uint8_t* data, size_t size)>;

// Reads the entry named exactly `entryName` (matched with its case) of the archive, after the
// archive passed its consistency checks, and hands its contents to `sink`. False when the archive
// cannot be opened or is damaged, when the entry is absent or a folder, when it is larger than
// `limit` bytes (by its header or by what it really inflates to: the sink never gets more than
// `limit` bytes), when its data is damaged, or when the sink refuses a chunk.
bool readZipEntry(const std::string& archivePath, const char* entryName, uint64_t limit,
                  const ZipChunkSink& sink);

// One entry of an archive's directory as stored, folders included (their names end in '/').
struct ZipEntryInfo {
  std::string name;
  uint64_t size = 0;  // uncompressed, as the directory claims
};

// The archive's directory in stored order; false when the archive cannot be opened.
bool listZipEntries(const std::string& archivePath, std::vector<ZipEntryInfo>& entries);

}  // namespace platform
