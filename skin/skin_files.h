#pragma once
#include <string>
#include <vector>

// What the skin subsystem holds between calls: its extraction folder and the text of the
// "Skin.ini" being read.
struct SkinFiles {
  // Our own folder under the system's temporary path, "Quarvent-" plus the user id; entries are
  // extracted there one at a time and deleted after reading.
  std::string tempFolder;
  // False until the folder was made and checked to be ours alone; nothing is extracted then.
  bool tempFolderAccepted = false;
  std::vector<char> iniText;
};

extern SkinFiles skinFiles;
