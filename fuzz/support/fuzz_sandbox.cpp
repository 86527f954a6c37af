/*
 * Gives every fuzz input the same private working folder. The first FuzzSandbox creates a
 * temporary folder with Skins and Scores in it, under /dev/shm when that folder is writable. It
 * also installs a window system that only counts error boxes and sends fatal errors to the same
 * count. Each FuzzSandbox then enters the folder and returns to the starting folder when
 * destroyed, and an exit handler removes the folder. Files stay in place from one input to the
 * next unless they are written again. FreshRecords saves all records when made and restores them
 * when destroyed, so state changed during one input is put back.
 */
#include "support/fuzz_sandbox.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/report.h"
#include "core/state_records.h"
#include "platform/files.h"
#include "platform/window_system.h"
#include "skin/file_list.h"

namespace fs = std::filesystem;

namespace {

// A desktop with no window: a box the code under test asks for is only counted.
class QuietWindowSystem final : public platform::WindowSystem {
 public:
  bool createWindow(const char*, int, int) override { return true; }
  void destroyWindow() override {}
  bool windowExists() const override { return true; }
  bool pollEvent(platform::Event&) override { return false; }
  void waitEvent() override {}
  int desktopDepth() override { return 32; }
  int desktopWidth() override { return 1920; }
  void showErrorBox(const char*) override { ++boxes; }
  void centreWindow() override {}
  void clientOrigin(int& x, int& y) override { x = y = 0; }
  void setCursorHidden(bool) override {}
  bool openUrl(const char*) override { return false; }
  void setTextInput(bool) override {}
  // Counts every error box and fatal error. fatalBoxes reads it and resetFatalBoxes zeroes it.
  int boxes = 0;
};

struct Sandbox {
  fs::path folder;
  fs::path started;
  QuietWindowSystem windowSystem;
};

// Made once on first use and kept for the whole process; the exit handler needs it.
Sandbox* sandbox = nullptr;

void countFatalBox(const char*) {
  ++sandbox->windowSystem.boxes;
}

void removeSandbox() {
  std::error_code ignored;
  // Leaves the folder before removing it; errors are ignored since this runs at exit.
  fs::current_path(sandbox->started, ignored);
  fs::remove_all(sandbox->folder, ignored);
}

void makeSandbox() {
  sandbox = new Sandbox;
  sandbox->started = fs::current_path();
  // In memory where the system has such a folder: the game flushes every file it saves to disk,
  // and on a disk that flush would cost more than the rest of an input.
  std::error_code missing;
  // Falls back to the platform's temporary folder when /dev/shm is missing or not writable.
  const std::string parent = fs::is_directory("/dev/shm", missing) && access("/dev/shm", W_OK) == 0
                                 ? std::string("/dev/shm")
                                 : platform::systemTempPath();
  std::string pattern = parent + "/quarvent-fuzz-XXXXXX";
  // mkdtemp replaces the XXXXXX in place with a unique name and creates that folder.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("quarvent fuzz: cannot make the working folder");
    std::abort();
  }
  sandbox->folder = pattern;
  fs::create_directories(sandbox->folder / "Skins");
  fs::create_directories(sandbox->folder / "Scores");
  // Anything that takes its temporary folder from TMPDIR writes inside the sandbox and is removed
  // with it.
  setenv("TMPDIR", sandbox->folder.c_str(), 1);
  platform::setWindowSystem(&sandbox->windowSystem);
  setFatalErrorSink(countFatalBox);
  std::atexit(removeSandbox);
}

}  // namespace

FuzzSandbox::FuzzSandbox() {
  if (sandbox == nullptr) makeSandbox();
  // Every input starts in the same folder, whatever a previous input left as the current folder.
  fs::current_path(sandbox->folder);
}

FuzzSandbox::~FuzzSandbox() {
  std::error_code ignored;
  fs::current_path(sandbox->started, ignored);
}

void writeFuzzFile(const std::string& path, const uint8_t* data, size_t size) {
  // Truncates, so a shorter input never keeps the tail of a longer one. Null data with size 0
  // gives an empty file.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  fuzzCheck(static_cast<bool>(file), "the input could not be written into the sandbox");
}

void copyGameFile(const std::string& gamePath, const std::string& sandboxPath) {
  std::error_code failed;
  fs::copy_file(fs::path(QUARVENT_GAME_DIR) / gamePath, sandboxPath,
                fs::copy_options::overwrite_existing, failed);
  // Aborts instead of fuzzing without the shipped file.
  if (failed) {
    std::fprintf(stderr, "quarvent fuzz: %s missing from %s (build the game folder first)\n",
                 gamePath.c_str(), QUARVENT_GAME_DIR);
    std::abort();
  }
}

int fatalBoxes() {
  return sandbox ? sandbox->windowSystem.boxes : 0;
}

void resetFatalBoxes() {
  if (sandbox) sandbox->windowSystem.boxes = 0;
}

void useSandboxSkin(const char* archiveName) {
  // Clears the list and the current skin before rescanning, so the catalogue holds only what Skins
  // holds now.
  clearFileList(catalogues.skinList);
  catalogues.currentSkin = nullptr;
  scanSkins();
  selectSkin(archiveName);
}

void fuzzCheck(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "quarvent fuzz: %s\n", what);
  // abort makes libFuzzer keep the input as a crash, with the message on stderr.
  std::abort();
}

FreshRecords::FreshRecords() {
  saveAllRecords();
}

FreshRecords::~FreshRecords() {
  restoreAllRecords();
}
