#pragma once
#include <string>
#include <vector>

// One thing a player would meet in a skin, said for its maker: the entry at fault and what to do.
struct SkinProblem {
  std::string entry;
  std::string text;
  // The game cannot use the skin at all (it loads another one instead).
  bool unusable = false;
};

struct SkinReport {
  std::string archive;
  std::vector<SkinProblem> problems;
  // 0 the skin loads with no fall-back and no clamp, 1 it loads with problems, 2 it cannot be
  // used.
  int exitCode() const;
};

struct CheckOptions {
  // The game folder whose Skins/ holds the fall-back skins (Jungle, Space).
  std::string gameFolder;
  // Empty: no previews. Otherwise the folder the preview pictures are written to.
  std::string previewFolder;
};

// Loads the skin the way the game does, in a folder of its own beside the fall-back skins, and
// tells what went wrong and why.
SkinReport checkSkin(const std::string& archivePath, const CheckOptions& options);
// "Blocks.bmp: ..." lines, or a line saying all is well.
std::string formatReport(const SkinReport& report);
