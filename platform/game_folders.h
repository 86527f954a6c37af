#pragma once
#include <initializer_list>
#include <string>

// Where the game finds what it ships with and where it keeps what belongs to the player.
namespace platform {

// The running program's own file, as the kernel names it; empty when it cannot be told.
std::string executablePath();

// $XDG_DATA_HOME when it is absolute, else $HOME/.local/share, else the account's home folder
// + "/.local/share"; empty when there is no home at all.
std::string userDataHome();

struct GameFolders {
  // Installed below a prefix (the executable in PREFIX/bin, its data in PREFIX/share/quarvent),
  // as opposed to a portable game folder that holds Skins/ beside the executable and is played
  // from inside.
  bool installed = false;
  // The read-only data of an installed game: PREFIX/share/quarvent. Empty when portable: the
  // data is then found in the working folder, as the game always found it there.
  std::string dataFolder;
  // The player's own folder of an installed game: userDataHome() + "/quarvent". Empty when
  // portable (the working folder) or when there is no home to put it in.
  std::string userFolder;
};

// The rule, given the executable's path: a folder that holds Skins/ beside the executable is a
// portable game folder; otherwise PREFIX/share/quarvent, with PREFIX the folder above the
// executable's own, makes an installed game; anything else is taken as portable too.
GameFolders findGameFolders(const std::string& executable);

// Creates the folder and any missing parents (mode 0700 for those it makes), proves that a file
// can be written in it, and makes the named folders inside (ready for the player to drop files
// into). False when the folder cannot be made or written.
bool prepareUserFolder(const std::string& folder, std::initializer_list<const char*> inside);

}  // namespace platform
