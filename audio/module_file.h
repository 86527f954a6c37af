#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One module file as the playlist reads it: the bytes the player will get, and what identifies
// them for the remembered verdicts.
struct ModuleFile {
  std::string path;  // as the game names it, "Music/Name.xm" in a portable game folder
  std::string key;   // the same from the root: the name the verdicts are kept under
  uint64_t size = 0;
  int64_t modifiedNanoseconds = 0;
  uint64_t hash = 0;  // of the bytes, so a file changed behind an unchanged time is noticed
  std::vector<uint8_t> image;
};

enum class ModuleFileProblem : uint8_t { None, Unreadable, TooLarge, NotExtendedModule };

// Reads the whole file (up to the player's limit) and checks the Extended Module signature.
ModuleFileProblem readModuleFile(const std::string& path, ModuleFile& file);

// True when both name the same bytes of the same file.
bool sameModule(const ModuleFile& a, const ModuleFile& b);

// FNV-1a, 64 bits.
uint64_t moduleHash(const uint8_t* data, size_t size);
