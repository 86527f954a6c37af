/*
 * Reads a module file whole, caps its size, checks its signature and fingerprints it. sameModule
 * compares these fingerprints.
 */
#include "audio/module_file.h"

#include "platform/cache_files.h"
#include "platform/files.h"
#include "platform/module_check.h"

ModuleFileProblem readModuleFile(const std::string& path, ModuleFile& file) {
  // Starting from an empty record means a failed read leaves no bytes of an earlier module; path
  // and key are still filled in.
  file = ModuleFile{};
  file.path = path;
  file.key = platform::absolutePath(path);
  platform::FileStamp stamp;
  if (!platform::fileStamp(path, stamp)) return ModuleFileProblem::Unreadable;
  // An oversized file is turned away by its stamp before any byte is read.
  if (stamp.size > platform::maxModuleBytes) return ModuleFileProblem::TooLarge;
  if (!platform::readWholeFile(path, platform::maxModuleBytes, file.image)) {
    return ModuleFileProblem::Unreadable;
  }
  // The bytes read are what counts; the stamp only has to say when they were written.
  file.size = file.image.size();
  file.modifiedNanoseconds = stamp.modifiedNanoseconds;
  if (!platform::hasExtendedModuleSignature(file.image.data(), file.image.size())) {
    return ModuleFileProblem::NotExtendedModule;
  }
  file.hash = moduleHash(file.image.data(), file.image.size());
  return ModuleFileProblem::None;
}

// Only an identical key, size, modification time and hash count as the same module.
bool sameModule(const ModuleFile& a, const ModuleFile& b) {
  return a.key == b.key && a.size == b.size && a.modifiedNanoseconds == b.modifiedNanoseconds &&
         a.hash == b.hash;
}

// 64-bit FNV-1a over the bytes; empty input returns the starting constant unchanged.
uint64_t moduleHash(const uint8_t* data, size_t size) {
  uint64_t hash = 0xCBF29CE484222325u;
  for (size_t i = 0; i < size; ++i) {
    hash ^= data[i];
    hash *= 0x100000001B3u;
  }
  return hash;
}
