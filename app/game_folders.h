#pragma once
#include <string>

// Where the running game's manual is; "Docs" in the working folder of a portable game folder.
struct ManualFolder {
  std::string folder = "Docs";
};

extern ManualFolder manualFolder;

// Points the catalogues, the options and the score tables at the folders of the game that
// `executable` is: a portable game folder keeps everything in the working folder as before; an
// installed one reads its data from PREFIX/share/quarvent and keeps the player's files in
// $XDG_DATA_HOME/quarvent, with Skins/ and Music/ there for the player's own. When that folder
// cannot be made or written the game still runs, and says once on stderr that nothing will be
// kept.
void useGameFolders(const std::string& executable);
