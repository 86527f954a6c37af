#include "support/zip_mutator.h"

#include <zip.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

struct Entry {
  std::string name;
  std::vector<uint8_t> bytes;
  // Packed again stored unless a mutation chose otherwise: deflating megabytes of pictures at
  // every mutation would cost more than running the input.
  bool deflated = false;
};

// The entry names the game asks for, so renaming finds them.
const char* const kKnownNames[] = {
    "Skin.ini",     "Font1.fs",    "Font2.fs",    "BkGrMn.bmp", "TMN.bmp",  "BkGrnd.bmp",
    "Blocks.bmp",   "BkStuff.bmp", "Font1.bmp",   "Font2.bmp",  "Numb.bmp", "Pause.bmp",
    "Particle.bmp", "THS.bmp",     "EntName.bmp", "skin.INI",   "Skins/",   "Dir/Skin.ini"};

// An archive's entries; false when it is no archive libzip can open or an entry cannot be read.
// Inflating stops at a total that the harnesses' own limits would refuse anyway.
bool unpack(const uint8_t* data, size_t size, std::vector<Entry>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
  if (source == nullptr) return false;
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (archive == nullptr) {
    zip_source_free(source);
    return false;
  }
  constexpr uint64_t kMaxTotal = 64u << 20;
  uint64_t total = 0;
  bool ok = true;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; ok && i < count; ++i) {
    zip_stat_t info;
    const auto index = static_cast<zip_uint64_t>(i);
    if (zip_stat_index(archive, index, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE) ||
        !(info.valid & ZIP_STAT_NAME) || info.size > kMaxTotal - total) {
      ok = false;
      break;
    }
    total += info.size;
    Entry entry;
    entry.name = info.name;
    entry.bytes.resize(static_cast<size_t>(info.size));
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    ok = file != nullptr &&
         zip_fread(file, entry.bytes.data(), info.size) == static_cast<zip_int64_t>(info.size);
    if (file != nullptr) zip_fclose(file);
    entries.push_back(std::move(entry));
  }
  zip_discard(archive);
  return ok && !entries.empty();
}

// The archive's bytes, or empty when it cannot be written.
std::vector<uint8_t> pack(const std::vector<Entry>& entries) {
  std::vector<uint8_t> result;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (target == nullptr) return result;
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (archive == nullptr) {
    zip_source_free(target);
    return result;
  }
  zip_source_keep(target);
  bool ok = true;
  for (const Entry& entry : entries) {
    zip_source_t* content = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = content ? zip_file_add(archive, entry.name.c_str(), content,
                                                     ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)
                                      : -1;
    if (index < 0) {
      if (content) zip_source_free(content);
      ok = false;
      break;
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                             entry.deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
  }
  if (!ok || zip_close(archive) != 0) {
    zip_discard(archive);
    zip_source_free(target);
    return result;
  }
  zip_stat_t info;
  if (zip_source_stat(target, &info) == 0 && (info.valid & ZIP_STAT_SIZE) &&
      zip_source_open(target) == 0) {
    result.resize(static_cast<size_t>(info.size));
    if (zip_source_read(target, result.data(), info.size) != static_cast<zip_int64_t>(info.size)) {
      result.clear();
    }
    zip_source_close(target);
  }
  zip_source_free(target);
  return result;
}

void mutateEntry(std::vector<Entry>& entries, std::minstd_rand& random, size_t maxSize) {
  Entry& entry = entries[random() % entries.size()];
  switch (random() % 16) {
    case 0:
      entry.name = kKnownNames[random() % std::size(kKnownNames)];
      return;
    case 1:
      if (entries.size() > 1) entries.erase(entries.begin() + random() % entries.size());
      return;
    case 2: {
      // An archive holds a name once; the copy takes another.
      Entry copy = entry;
      copy.name = kKnownNames[random() % std::size(kKnownNames)];
      entries.push_back(std::move(copy));
      return;
    }
    case 3:
      entry.deflated = !entry.deflated;
      return;
    default:
      break;
  }
  // Room to grow, but never past what the whole input may hold.
  const size_t room = std::min(maxSize, entry.bytes.size() + 4096);
  const size_t oldSize = entry.bytes.size();
  entry.bytes.resize(room);
  entry.bytes.resize(LLVMFuzzerMutate(entry.bytes.data(), oldSize, room));
}

}  // namespace

size_t mutateZipArchive(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  std::vector<Entry> entries;
  if (random() % 8 != 0 && unpack(data, size, entries)) {
    mutateEntry(entries, random, maxSize);
    const std::vector<uint8_t> packed = pack(entries);
    if (!packed.empty() && packed.size() <= maxSize) {
      std::memcpy(data, packed.data(), packed.size());
      return packed.size();
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
