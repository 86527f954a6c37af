// skingen: paints, synthesises and composes the game's own skins and music.
//   skingen GAME_DIR                 writes GAME_DIR/Skins/*.zip and GAME_DIR/Music/*.xm
//   skingen --preview FOLDER [NAME]  writes mock screens of every skin (or of one) as PNG
//   skingen --icons FOLDER NAME      writes the desktop icon as FOLDER/<size>x<size>/apps/NAME.png
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "icon.h"
#include "music.h"
#include "preview.h"
#include "skin_builder.h"
#include "theme.h"

namespace {

int generate(const std::string& gameDir) {
  auto start = std::chrono::steady_clock::now();
  std::filesystem::create_directories(gameDir + "/Skins");
  std::filesystem::create_directories(gameDir + "/Music");
  for (const Theme& theme : allThemes()) {
    SkinPictures pictures = buildPictures(theme);
    std::string path = gameDir + "/Skins/" + theme.name + ".zip";
    if (!writeZip(path, skinEntries(theme, pictures))) {
      std::fprintf(stderr, "skingen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  for (const Song& song : allSongs()) {
    std::string path = gameDir + "/Music/" + song.fileName;
    if (!writeFile(path, encodeXm(composeSong(song)))) {
      std::fprintf(stderr, "skingen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("skingen: skins and music written in %.2f s\n", seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--preview") == 0) {
    std::filesystem::create_directories(argv[2]);
    bool ok = true;
    for (const Theme& theme : allThemes())
      if (argc < 4 || theme.name == argv[3]) ok = writePreviews(theme, argv[2]) && ok;
    return ok ? 0 : 1;
  }
  if (argc == 4 && std::strcmp(argv[1], "--icons") == 0) {
    // In the colours of Jungle, the skin whose pictures stand in for any a skin lacks.
    return writeIcons(jungleTheme(), argv[2], argv[3]) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: skingen GAME_DIR | skingen --preview FOLDER [NAME] | "
                 "skingen --icons FOLDER NAME\n");
    return 2;
  }
  return generate(argv[1]);
}
