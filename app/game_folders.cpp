#include "app/game_folders.h"

#include <cstdio>

#include "core/state_records.h"
#include "persist/player_files.h"
#include "platform/game_folders.h"
#include "skin/file_list.h"

ManualFolder manualFolder;

namespace {

RegisteredRecord<ManualFolder> registration{manualFolder};

}  // namespace

void useGameFolders(const std::string& executable) {
  const platform::GameFolders found = platform::findGameFolders(executable);
  if (!found.installed) return;
  Catalogues& c = catalogues;
  c.skinFolder = found.dataFolder + "/Skins";
  c.musicFolder = found.dataFolder + "/Music";
  manualFolder.folder = found.dataFolder + "/Docs";
  const std::string& user = found.userFolder;
  playerFiles.folder = user;
  playerFiles.available = !user.empty();
  if (user.empty()) {
    std::fputs(
        "Quarvent: there is no home folder for the player's files; scores and options "
        "will not be kept.\n",
        stderr);
    return;
  }
  c.playerSkinFolder = user + "/Skins";
  c.playerMusicFolder = user + "/Music";
  // A folder that cannot be written may still be read: a player's skins and a Config.sav left
  // on a home mounted read-only still count.
  if (!platform::prepareUserFolder(user, {"Skins", "Music"})) {
    std::fprintf(stderr, "Quarvent: cannot write to %s; scores and options will not be kept.\n",
                 user.c_str());
  }
}
