#pragma once
#include <string>
#include <vector>

// What the skin subsystem holds between calls: its extraction folder and the text of the
// "Skin.ini" being read.
struct SkinFiles {
  // This running copy's own folder inside "Quarvent-" plus the user id under the system's
  // temporary path; entries are extracted there one at a time and deleted after reading.
  std::string tempFolder;
  // False until the folder was made and checked to be ours alone; nothing is extracted then.
  bool tempFolderAccepted = false;
  std::vector<char> iniText;
  // What the skin load under way could not find, as the box will say it; empty while nothing.
  std::string loadFailure;
};

extern SkinFiles skinFiles;
