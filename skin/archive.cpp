/*
 * Gets skin files out of zip archives one entry at a time: each entry is extracted into this run's
 * private temporary folder, read and deleted. loadSkinBitmap tries the current skin's archive,
 * then the picture fall-back skin, each through loadArchiveBitmap. The folder state lives in
 * skinFiles, and extractedPath yields nothing until makeTempFolder has succeeded. Missing entries
 * end up in skinFiles.loadFailure.
 */
#include "skin/archive.h"

#include <strings.h>

#include <cstring>

#include "platform/files.h"
#include "platform/run_folder.h"
#include "platform/zip_archive.h"
#include "skin/file_list.h"
#include "skin/skin_files.h"
#include "skin/skin_layout_pictures.h"
#include "skin/skin_notes.h"

namespace {

// Compares the name's tail without regard to case, so "Sky.BMP" matches ".bmp"; a name shorter
// than the extension never matches.
bool hasExtension(const char* name, const char* extension) {
  size_t nameLength = std::strlen(name);
  size_t extensionLength = std::strlen(extension);
  return nameLength >= extensionLength &&
         strncasecmp(name + nameLength - extensionLength, extension, extensionLength) == 0;
}

// Entry names come from the game itself; anything that could leave the folder is refused anyway.
bool plainEntryName(const char* name) {
  // Refuses null, empty, any name containing '/', and "." or "..": "pics/a.bmp" is refused, while
  // "a.bmp" passes.
  return name && name[0] != '\0' && std::strchr(name, '/') == nullptr &&
         std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

}  // namespace

// Rebuilt on each call, so a folder that fails makePrivateFolder later turns acceptance off again.
bool makeTempFolder() {
  SkinFiles& files = skinFiles;
  const std::string userFolder =
      platform::systemTempPath() + "/Quarvent-" + std::to_string(platform::currentUserId());
  // Each running copy extracts into a folder of its own inside ours: two copies stepping through
  // skins at once would otherwise delete each other's files between extraction and reading.
  files.tempFolder =
      platform::makePrivateFolder(userFolder) ? platform::runFolder(userFolder) : std::string();
  files.tempFolderAccepted = !files.tempFolder.empty();
  return files.tempFolderAccepted;
}

// Chosen by extension without regard to case: "Click.WAV" gets kSoundEntryLimit, and "Skin.ini"
// falls to kTextEntryLimit.
uint64_t entrySizeLimit(const char* entryName) {
  if (hasExtension(entryName, ".bmp")) return kPictureEntryLimit;
  if (hasExtension(entryName, ".wav")) return kSoundEntryLimit;
  return kTextEntryLimit;
}

void extractEntry(const std::string& archivePath, const char* entryName) {
  if (!makeTempFolder() || !plainEntryName(entryName)) return;
  std::string path = extractedPath(entryName);
  platform::OutputFile file;
  // create() removes an older file first, so a failed extraction leaves none behind.
  if (!file.create(path)) return;
  // A failed write makes the sink return false, which stops the read and makes readZipEntry report
  // failure.
  bool ok = platform::readZipEntry(
      archivePath, entryName, entrySizeLimit(entryName),
      [&file](const uint8_t* data, size_t size) { return file.write(data, size); });
  // A failed close counts too, so a possibly incomplete file is removed rather than read.
  if (!file.close()) ok = false;
  if (!ok) platform::removeFile(path);
}

std::string extractedPath(const char* entryName) {
  if (!skinFiles.tempFolderAccepted || !plainEntryName(entryName)) return std::string();
  return skinFiles.tempFolder + "/" + entryName;
}

std::string currentSkinArchivePath() {
  const FileEntry* skin = catalogues.currentSkin;
  return skin ? skinFilePath(*skin) : catalogues.skinFolder + "/";
}

bool loadArchiveBitmap(const std::string& archivePath, const char* entryName,
                       const platform::BitmapLimits& limits, platform::Bitmap& bitmap) {
  makeTempFolder();
  extractEntry(archivePath, entryName);
  std::string path = extractedPath(entryName);
  bool ok = !path.empty() && platform::loadBitmapFile(path, limits, bitmap);
  // Runs whether or not the load worked, so no extracted picture stays in the folder.
  platform::removeFile(path);
  return ok;
}

bool loadSkinBitmap(const char* entryName, platform::Bitmap& bitmap) {
  const std::string skinArchive = currentSkinArchivePath();
  const std::string fallback = fallbackArchivePath(kPictureFallbackSkin);
  // A picture too large for its use or for what is left of the budget counts as missing.
  bool ok =
      loadArchiveBitmap(skinArchive, entryName, budgetedPictureLimits(entryName, false), bitmap);
  // The fall-back is asked only after the current skin failed, and a success there is recorded
  // with noteSkinFallBack.
  if (!ok) {
    ok = loadArchiveBitmap(fallback, entryName, budgetedPictureLimits(entryName, true), bitmap);
    if (ok) noteSkinFallBack(entryName, fallback);
  }
  settleSkinPicture(ok ? &bitmap : nullptr);
  if (!ok) noteMissingSkinEntry(skinArchive, entryName);
  return ok;
}

std::string fallbackArchivePath(const char* skinName) {
  // Searches the catalogue, where a player's own "jungle.zip" has replaced the game's, so the
  // player's path is returned.
  for (const FileEntry* entry = catalogues.skinList.first; entry; entry = entry->next) {
    if (strcasecmp(entry->name.c_str(), skinName) == 0) return skinFilePath(*entry);
  }
  return catalogues.skinFolder + "/" + skinName;
}

void noteMissingSkinEntry(const std::string& archivePath, const char* entryName) {
  std::string& failure = skinFiles.loadFailure;
  // Each missing entry is noted, but only the first of a load fills loadFailure, because later
  // calls stop at the non-empty check.
  noteSkin(SkinNote{SkinNoteKind::Missing, entryName ? entryName : "",
                    "the skin cannot be used without it", 0, 0});
  if (!failure.empty()) return;
  failure = std::string("Can't load ") + (entryName ? entryName : "") + " from " + archivePath;
}

void clearSkinLoadFailure() {
  skinFiles.loadFailure.clear();
}

const std::string& skinLoadFailure() {
  return skinFiles.loadFailure;
}
