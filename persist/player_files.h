#pragma once
#include <string>

// Where "Config.sav" and "Scores/" are kept: the working folder of a portable game folder, or the
// player's own folder of an installed game (set at start-up).
struct PlayerFiles {
  // Empty: the working folder.
  std::string folder;
  // False when the installed game found no folder for the player at all (no home): nothing is
  // read or written then, rather than something in whatever folder the game was started from.
  bool available = true;
};

extern PlayerFiles playerFiles;

// `name` ("Config.sav", "Scores/HSt.hs") inside the player's folder; empty when not available.
std::string playerFilePath(const std::string& name);
