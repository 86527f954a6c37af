#pragma once
#include <cstddef>
#include <cstdint>

// libxmp crashes or hangs on some damaged modules while it plays them. So before the game plays
// a module, a child process (the game itself, started again with `--check-module -`) loads it
// and renders it the way the player would; only what the child got through is played.
namespace platform {

// The largest module the game reads.
inline constexpr size_t maxModuleBytes = 16u * 1024u * 1024u;

// The 17 bytes every Extended Module starts with.
bool hasExtendedModuleSignature(const uint8_t* image, size_t size);

enum class ModuleVerdict : uint8_t {
  Safe,     // loaded and rendered from its start until it wrapped (or for ten minutes)
  Refused,  // not an Extended Module, or libxmp cannot load or render it
  Crashed,  // the child died
  Hung,     // the child used up its processor time or ran out of time
  Unknown,  // no check could run
};

// Runs one check at a time; the caller polls for its end.
class ModuleChecker {
 public:
  virtual ~ModuleChecker() = default;
  // Starts checking a copy of `image`; false (nothing started) while a check runs or when no
  // child could be started.
  virtual bool begin(const uint8_t* image, size_t size) = 0;
  // Never waits: false while the check runs; true once it has ended, with its verdict. A child
  // past its time limit is killed here.
  virtual bool finished(ModuleVerdict& verdict) = 0;
  // Ends a running check at once.
  virtual void cancel() = 0;
  virtual bool busy() const = 0;
};

ModuleChecker& moduleChecker();
// How long a child may take before it is killed as stuck: a minute, unless a test shortens it.
void setModuleCheckWallLimit(int milliseconds);
// Installs another implementation (tests); nullptr restores the child-process one.
void setModuleChecker(ModuleChecker* checker);

// To be called first thing in main(): when the arguments are `--check-module FILE` ("-" for
// standard input), runs the check in this process and ends it with the verdict as exit code;
// otherwise returns at once.
void runModuleCheckIfAsked(int argc, char** argv);

}  // namespace platform
