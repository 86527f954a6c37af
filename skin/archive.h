#pragma once
#include <cstdint>
#include <string>

#include "platform/bitmap.h"

// Builds the extraction folder's path (see SkinFiles) and creates it (mode 0700). False when the
// folder is not a real folder of ours closed to everyone else: nothing is extracted then.
bool makeTempFolder();
// Writes one entry of a zip archive, matched with its case, into the extraction folder, replacing
// an older file. A missing or damaged archive, or a missing, folder or oversized entry, leaves no
// file.
void extractEntry(const std::string& archivePath, const char* entryName);
// The extraction folder + "/" + entryName; empty while the folder is refused, so that no caller
// reads a file someone else put there.
std::string extractedPath(const char* entryName);
// "Skins/" + the current skin's file name.
std::string currentSkinArchivePath();

// Pictures and sounds up to 16 MiB, text files up to 1 MiB; a larger entry counts as missing.
constexpr uint64_t kPictureEntryLimit = 16u << 20;
constexpr uint64_t kSoundEntryLimit = 16u << 20;
constexpr uint64_t kTextEntryLimit = 1u << 20;
uint64_t entrySizeLimit(const char* entryName);

bool loadArchiveBitmap(const std::string& archivePath, const char* entryName,
                       platform::Bitmap& bitmap);
// The current skin first, then "Skins/Jungle.zip"; the fatal box when neither has it.
bool loadSkinBitmap(const char* entryName, platform::Bitmap& bitmap);
