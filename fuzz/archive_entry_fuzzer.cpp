// One entry out of a skin archive: libzip's reading behind the game's size limits and checks,
// and the extraction into the private folder, for the kinds of entry a skin load asks for.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "skin/archive.h"
#include "support/fuzz_sandbox.h"
#include "support/zip_mutator.h"

namespace fs = std::filesystem;

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  return mutateZipArchive(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSandbox sandbox;
  FreshRecords fresh;
  writeFuzzFile("Skins/Fuzz.zip", data, size);
  for (const char* name : {"Skin.ini", "Font1.fs", "Blocks.bmp", "Fell.wav"}) {
    extractEntry("Skins/Fuzz.zip", name);
    const std::string path = extractedPath(name);
    std::error_code missing;
    const auto extracted = fs::file_size(path, missing);
    if (!missing) {
      fuzzCheck(extracted <= entrySizeLimit(name), "an extracted entry above its size limit");
      fs::remove(path, missing);
    }
  }
  return 0;
}
