/*
 * Holds the registered player-folder record and places file names inside its folder.
 */
#include "persist/player_files.h"

#include "core/state_records.h"

PlayerFiles playerFiles;

namespace {

RegisteredRecord<PlayerFiles> registration{playerFiles};

}  // namespace

std::string playerFilePath(const std::string& name) {
  if (!playerFiles.available) return std::string();
  // An empty folder leaves the bare name, which resolves against the working folder.
  return playerFiles.folder.empty() ? name : playerFiles.folder + "/" + name;
}
