#pragma once
#include <string>

#include "platform/bitmap.h"

// Our own folder under the system's temporary path; entries are extracted there one at a time
// and deleted after reading.
extern std::string tempFolder;

bool makeTempFolder();
// Writes one entry of a zip archive, matched with its case, into tempFolder, replacing an older
// file. A missing or damaged archive, or a missing or oversized entry, leaves no file.
void extractEntry(const std::string& archivePath, const char* entryName);
// tempFolder + "/" + entryName
std::string extractedPath(const char* entryName);
// "Skins/" + the current skin's file name.
std::string currentSkinArchivePath();

bool loadArchiveBitmap(const std::string& archivePath, const char* entryName,
                       platform::Bitmap& bitmap);
// The current skin first, then "Skins/Jungle.zip"; the fatal box when neither has it.
bool loadSkinBitmap(const char* entryName, platform::Bitmap& bitmap);
