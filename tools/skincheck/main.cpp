// quarvent-skincheck: checks skin archives the way the game loads them, and shows them.
//
//   quarvent-skincheck [--game FOLDER] [--preview FOLDER] ARCHIVE...
//
// Prints one line per problem: the entry at fault and what to do. Exits with 0 when every skin
// loads with no fall-back and no clamp, 1 when one has problems but loads, 2 when the game could
// not use one. --preview writes pictures of each usable skin in the game's screens.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "skin/archive.h"
#include "skin_check.h"

namespace fs = std::filesystem;

namespace {

int usage(const char* message) {
  std::fprintf(stderr, "quarvent-skincheck: %s\n", message);
  std::fprintf(stderr,
               "usage: quarvent-skincheck [--game FOLDER] [--preview FOLDER] ARCHIVE...\n"
               "  --game FOLDER     the game folder whose Skins/ holds Jungle.zip and Space.zip\n"
               "                    (default: beside this program)\n"
               "  --preview FOLDER  also write PNG pictures of each skin in the game's screens\n");
  return 3;
}

bool hasFallbacks(const fs::path& folder) {
  std::error_code failed;
  return fs::is_regular_file(folder / "Skins" / kPictureFallbackSkin, failed) &&
         fs::is_regular_file(folder / "Skins" / kFontAndSoundFallbackSkin, failed);
}

// The game folder beside the program, as built (build/game) or installed (share/quarvent).
std::string defaultGameFolder() {
  std::error_code failed;
  const fs::path self = fs::read_symlink("/proc/self/exe", failed).parent_path();
  for (const fs::path& candidate :
       {self, self / ".." / "game", self / ".." / "share" / "quarvent"}) {
    if (hasFallbacks(candidate)) return fs::weakly_canonical(candidate, failed).string();
  }
  return self.string();
}

}  // namespace

int main(int argc, char** argv) {
  CheckOptions options;
  std::vector<std::string> archives;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      usage("checks skin archives as the game loads them");
      return 0;
    }
    if (arg == "--game" || arg == "--preview") {
      if (i + 1 >= argc) return usage(("missing folder after " + arg).c_str());
      (arg == "--game" ? options.gameFolder : options.previewFolder) = argv[++i];
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') return usage(("unknown option " + arg).c_str());
    archives.push_back(arg);
  }
  if (archives.empty()) return usage("no skin archive given");
  if (options.gameFolder.empty()) options.gameFolder = defaultGameFolder();
  if (!hasFallbacks(options.gameFolder)) {
    std::fprintf(stderr,
                 "quarvent-skincheck: no Skins/%s and Skins/%s in %s, so nothing can stand in "
                 "for a missing entry; name the game folder with --game\n",
                 kPictureFallbackSkin, kFontAndSoundFallbackSkin, options.gameFolder.c_str());
  }
  int exitCode = 0;
  for (const std::string& archive : archives) {
    const SkinReport report = checkSkin(archive, options);
    std::fputs(formatReport(report).c_str(), stdout);
    exitCode = std::max(exitCode, report.exitCode());
  }
  return exitCode;
}
