#include "platform/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

namespace {

bool streamEntry(zip_t* archive, zip_uint64_t index, uint64_t limit, const ZipChunkSink& sink) {
  zip_file_t* file = zip_fopen_index(archive, index, 0);
  if (!file) return false;
  std::array<uint8_t, 64 * 1024> buffer{};
  uint64_t total = 0;
  bool ok = true;
  for (;;) {
    // One byte beyond the limit is enough to tell that the entry is too large.
    uint64_t wanted = std::min<uint64_t>(buffer.size(), limit - total + 1);
    zip_int64_t got = zip_fread(file, buffer.data(), wanted);
    if (got < 0) {
      ok = false;
      break;
    }
    if (got == 0) break;
    total += static_cast<uint64_t>(got);
    if (total > limit || !sink(buffer.data(), static_cast<size_t>(got))) {
      ok = false;
      break;
    }
  }
  if (zip_fclose(file) != 0) ok = false;
  return ok;
}

}  // namespace

bool readZipEntry(const std::string& archivePath, const char* entryName, uint64_t limit,
                  const ZipChunkSink& sink) {
  if (!entryName || entryName[0] == '\0') return false;
  int error = 0;
  // No whole-archive consistency check: it refuses valid archives that zip tools write to a pipe
  // or with data descriptors. Each entry is still held to its size limit, and reading it to its
  // end checks its CRC.
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &error);
  if (!archive) return false;
  bool ok = false;
  zip_int64_t index = zip_name_locate(archive, entryName, 0);
  zip_stat_t info;
  zip_stat_init(&info);
  if (index >= 0 && zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &info) == 0) {
    size_t nameLength = (info.valid & ZIP_STAT_NAME) && info.name ? std::strlen(info.name) : 0;
    bool folder = nameLength > 0 && info.name[nameLength - 1] == '/';
    bool sizeKnown = (info.valid & ZIP_STAT_SIZE) != 0;
    if (!folder && sizeKnown && info.size <= limit) {
      ok = streamEntry(archive, static_cast<zip_uint64_t>(index), limit, sink);
    }
  }
  zip_discard(archive);
  return ok;
}

bool listZipEntries(const std::string& archivePath, std::vector<ZipEntryInfo>& entries) {
  entries.clear();
  int error = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &error);
  if (!archive) return false;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &info) != 0) continue;
    if (!(info.valid & ZIP_STAT_NAME) || info.name == nullptr) continue;
    entries.push_back(ZipEntryInfo{info.name, (info.valid & ZIP_STAT_SIZE) ? info.size : 0});
  }
  zip_discard(archive);
  return true;
}

}  // namespace platform
