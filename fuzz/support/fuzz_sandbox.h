#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// What every harness shares. Each one works inside a folder of its own under the system's
// temporary path, made on first use and removed at exit. TMPDIR points there, and so does the
// working folder while an input runs, so the skin's extraction folder, "Config.sav" and
// "Scores/" of an input never touch a player's files; between inputs the working folder is the
// one libFuzzer started in, where its corpus paths lead. Error boxes are counted, never shown.
class FuzzSandbox {
 public:
  FuzzSandbox();
  ~FuzzSandbox();
  FuzzSandbox(const FuzzSandbox&) = delete;
  FuzzSandbox& operator=(const FuzzSandbox&) = delete;
};

// Writes the bytes as a file (relative to the sandbox), replacing what was there.
void writeFuzzFile(const std::string& path, const uint8_t* data, size_t size);
// Copies one of the game's own generated files (relative to the game folder) into the sandbox.
void copyGameFile(const std::string& gamePath, const std::string& sandboxPath);

// Fatal boxes raised since the last reset.
int fatalBoxes();
void resetFatalBoxes();

// A fresh skin catalogue from "Skins/" with the named archive as the current skin.
void useSandboxSkin(const char* archiveName);

// Lets a harness check a property of the code under test: a broken one aborts, which libFuzzer
// reports as a finding with the input that caused it.
void fuzzCheck(bool holds, const char* what);

// Gives every program-wide record its start values for one input and puts the earlier values
// back afterwards, so no input sees what the one before it left behind and a finding replays
// from its input alone.
class FreshRecords {
 public:
  FreshRecords();
  ~FreshRecords();
  FreshRecords(const FreshRecords&) = delete;
  FreshRecords& operator=(const FreshRecords&) = delete;
};
