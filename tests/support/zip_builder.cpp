/*
 * Writes zip archives with libzip for tests and then tampers with them. writeZip and
 * writeZeroFilledZip open a truncating archive and add entries through addBuffer. They then either
 * commit with zip_close or, on the first failure, abandon everything with zip_discard.
 * patchRecordedSize edits the finished file's raw bytes, read and written through readFileBytes
 * and writeFileBytes.
 */
#include "support/zip_builder.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// freeIt is passed on as the source's ownership flag. The source is freed here only when the add
// fails, because a successful add hands it to the archive.
bool addBuffer(zip_t* archive, const std::string& name, void* data, uint64_t size, int freeIt) {
  zip_source_t* source = zip_source_buffer(archive, data, size, freeIt);
  if (!source) return false;
  if (zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    return false;
  }
  return true;
}

void putLittleEndian32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

bool writeZip(const std::filesystem::path& path, const std::vector<ZipItem>& items) {
  // A bare file name has an empty parent path, so the current folder is used instead.
  std::filesystem::create_directories(path.parent_path().empty() ? "." : path.parent_path());
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  for (const ZipItem& item : items) {
    // The buffers are not copied; libzip reads them when zip_close writes the archive, and items
    // stays alive until then.
    bool ok = item.folder ? zip_dir_add(archive, item.name.c_str(), ZIP_FL_ENC_UTF_8) >= 0
                          : addBuffer(archive, item.name, const_cast<char*>(item.data.data()),
                                      item.data.size(), 0);
    if (!ok) {
      // Drops the archive without writing it.
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

bool writeZeroFilledZip(const std::filesystem::path& path, const std::string& entryName,
                        uint64_t size) {
  std::filesystem::create_directories(path.parent_path().empty() ? "." : path.parent_path());
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  // calloc hands out untouched zero pages, so even a huge entry costs little memory.
  void* zeros = std::calloc(1, static_cast<size_t>(size));
  if (!zeros || !addBuffer(archive, entryName, zeros, size, 1)) {
    std::free(zeros);
    zip_discard(archive);
    return false;
  }
  return zip_close(archive) == 0;
}

bool patchRecordedSize(const std::filesystem::path& path, uint32_t claimedSize) {
  // An unreadable file comes back empty, has no signature and so gives false.
  std::string bytes = readFileBytes(path);
  const std::string localSignature("PK\x03\x04", 4);
  const std::string centralSignature("PK\x01\x02", 4);
  // The first occurrence of each signature is taken to be the first entry's local and central
  // headers.
  size_t local = bytes.find(localSignature);
  size_t central = bytes.find(centralSignature);
  if (local == std::string::npos || central == std::string::npos) return false;
  // 30 and 46 bytes are the fixed parts of a local and a central header, so both size fields must
  // lie inside the file.
  if (local + 30 > bytes.size() || central + 46 > bytes.size()) return false;
  // The uncompressed size sits at offset 22 of a local header and 24 of a central one; the CRC and
  // compressed size are left unchanged.
  putLittleEndian32(bytes, local + 22, claimedSize);
  putLittleEndian32(bytes, central + 24, claimedSize);
  writeFileBytes(path, bytes);
  return true;
}

std::string readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  writeFileBytes(path, std::string(bytes.begin(), bytes.end()));
}
