/*
 * Writes build outputs to disk: a plain file via stdio, or a deflate-compressed zip via libzip.
 * The zip entries get a fixed modification time so identical inputs produce identical archives.
 */
#include <zip.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "writers.h"

bool writeFile(const std::string& path, const Bytes& data) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), file) == data.size();
  // fclose runs even after a short write, and either failure makes the result false.
  return std::fclose(file) == 0 && ok;
}

bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  std::filesystem::remove(path);
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  // 2001-01-01 12:00 local time: any fixed date keeps the bytes equal from build to build.
  std::tm date{};
  date.tm_year = 101;
  date.tm_mday = 1;
  date.tm_hour = 12;
  // -1 lets mktime decide whether daylight saving applies.
  date.tm_isdst = -1;
  time_t fixed = std::mktime(&date);
  bool ok = true;
  for (const ZipEntry& entry : entries) {
    // libzip does not copy or free this buffer and reads it at zip_close, so the entries must stay
    // alive until then.
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    if (!source) {
      ok = false;
      break;
    }
    zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      ok = false;
      break;
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), fixed, 0);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
  }
  if (!ok) {
    // Discarding drops every entry added so far, so a failed call leaves no archive.
    zip_discard(archive);
    return false;
  }
  return zip_close(archive) == 0;
}
