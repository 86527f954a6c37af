#pragma once
#include <optional>
#include <string>
#include <vector>

#include "audio/module_file.h"
#include "platform/module_check.h"

// What the checks said about the modules met so far, kept per user between runs so that each
// module is checked once. A verdict holds only for the very file it was given for: same name,
// size, time and bytes.
class ModuleVerdicts {
 public:
  std::optional<platform::ModuleVerdict> find(const ModuleFile& file) const;
  // Replaces what was known about that file; the oldest entries go beyond a few thousand.
  void remember(const ModuleFile& file, platform::ModuleVerdict verdict);
  size_t size() const { return entries_.size(); }

  // One line per entry after a header line. Reading takes all or nothing: a file damaged
  // anywhere reads as empty, since a wrong "safe" could let a module crash the game.
  std::string toText() const;
  static ModuleVerdicts fromText(const std::string& text);

 private:
  struct Entry {
    std::string key;
    uint64_t size = 0;
    int64_t modifiedNanoseconds = 0;
    uint64_t hash = 0;
    platform::ModuleVerdict verdict = platform::ModuleVerdict::Unknown;
  };
  std::vector<Entry> entries_;
};

// The verdicts file in the per-user cache folder; empty when there is none or it is damaged.
ModuleVerdicts loadModuleVerdicts();
// Adds one verdict to what the file holds now (another copy of the game may have added its own
// meanwhile) and writes it back. Quiet when there is no cache folder.
void storeModuleVerdict(const ModuleFile& file, platform::ModuleVerdict verdict);
