#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_directory.h"
#include "support/zip_builder.h"

// A fresh working folder with "Skins/" for tests of skin archives. The system temporary path
// (TMPDIR) points into it, so the extraction folder is private to the test and can be looked at.
// The catalogues are emptied on entry and on exit.
class SkinSandbox {
 public:
  SkinSandbox();
  ~SkinSandbox();
  SkinSandbox(const SkinSandbox&) = delete;
  SkinSandbox& operator=(const SkinSandbox&) = delete;

  const std::filesystem::path& root() const { return directory_.path(); }
  // The user's folder of the game: <root>/Quarvent-<uid>.
  std::filesystem::path userFolder() const;
  // Where this process extracts entries: its own folder inside the user's folder, once made.
  std::filesystem::path extractionFolder() const;
  // Names of the extracted files the extraction folder holds (empty when it does not exist).
  std::vector<std::string> extractionFolderContents() const;

  // Writes "Skins/<name>"; the catalogue is not rescanned.
  void addSkin(const std::string& name, const std::vector<ZipItem>& items);
  // Rescans "Skins" and makes the named archive the current skin.
  void useSkin(const std::string& name);

 private:
  TempDirectory directory_;
  std::string previousTmpdir_;
  bool hadTmpdir_ = false;
};

// A Skin.ini text with every section the game reads, CR LF line ends.
std::string typicalSkinIni(int cellSize = 20);
// A ".fs" text of `count` widths, all `width` wide.
std::string fontWidths(int count, int width = 8);
