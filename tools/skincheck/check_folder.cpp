/*
 * Sets up a temporary game folder for checking one skin. It makes a fresh directory with mkdtemp,
 * then fills its Skins/ with a symlink to the archive under the archive's file name and symlinks
 * to both fall-back skins from the real game folder. Any failure up to the archive link leaves
 * root_ empty, which ready() reports.
 */
#include "check_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "skin/archive.h"

namespace fs = std::filesystem;

CheckFolder::CheckFolder(const std::string& archivePath, const std::string& gameFolder) {
  std::error_code failed;
  // An absolute target keeps the link valid when it is followed from inside the temporary folder.
  const fs::path archive = fs::absolute(archivePath, failed);
  if (failed) return;
  std::string pattern = (fs::temp_directory_path(failed) / "quarvent-skincheck-XXXXXX").string();
  if (failed) return;
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable copy of the pattern that ends in
  // a null.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) return;
  root_ = name.data();
  const fs::path skins = fs::path(root_) / "Skins";
  fs::create_directory(skins, failed);
  skinName_ = archive.filename().string();
  fs::create_symlink(archive, skins / skinName_, failed);
  // Only the symlink's error is checked here; a failed create_directory shows up as a failed link.
  if (failed) {
    fs::remove_all(root_, failed);
    root_.clear();
    return;
  }
  fallbacksFound_ = true;
  for (const char* fallback : {kPictureFallbackSkin, kFontAndSoundFallbackSkin}) {
    const fs::path source = fs::path(gameFolder) / "Skins" / fallback;
    if (!fs::is_regular_file(source, failed)) {
      fallbacksFound_ = false;
      continue;
    }
    // The skin under test keeps its place when it is itself a fall-back skin.
    if (fs::exists(skins / fallback, failed)) continue;
    fs::create_symlink(fs::absolute(source, failed), skins / fallback, failed);
  }
}

CheckFolder::~CheckFolder() {
  if (root_.empty()) return;
  std::error_code ignored;
  // remove_all removes the links themselves and not the archives they point to.
  fs::remove_all(root_, ignored);
}
