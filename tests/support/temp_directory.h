#pragma once
#include <filesystem>

// Runs a test inside a fresh empty working folder, removed afterwards, so the files the game
// reads and writes ("Config.sav", "Scores/", "Skins/", "Music/") never touch the real ones.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
