#pragma once
#include <string>

// A throw-away game folder for one skin: Skins/ holds links to the skin under its own name and
// to the game's fall-back skins, so that the game's loading code finds all three as it would in
// the game folder. Removed with everything in it when done.
class CheckFolder {
 public:
  CheckFolder(const std::string& archivePath, const std::string& gameFolder);
  ~CheckFolder();
  CheckFolder(const CheckFolder&) = delete;
  CheckFolder& operator=(const CheckFolder&) = delete;

  bool ready() const { return !root_.empty(); }
  const std::string& root() const { return root_; }
  // The skin's file name in Skins/, as the catalogue lists it.
  const std::string& skinName() const { return skinName_; }
  // False when the game folder has no Skins/Jungle.zip or Skins/Space.zip.
  bool fallbacksFound() const { return fallbacksFound_; }

 private:
  std::string root_;
  std::string skinName_;
  bool fallbacksFound_ = false;
};
