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
// The current skin's archive, "Skins/" + its file name in a portable game folder.
std::string currentSkinArchivePath();

// The fall-back skins: pictures come from Jungle, fonts and sounds from Space.
constexpr const char* kPictureFallbackSkin = "Jungle.zip";
constexpr const char* kFontAndSoundFallbackSkin = "Space.zip";
// The archive of the catalogue whose name equals `skinName` without regard to case (as the
// catalogue itself finds names), else `skinName` in the game's own skin folder.
std::string fallbackArchivePath(const char* skinName);

// Notes that the skin lacks an entry it cannot do without, with no fall-back to stand in: the
// skin load that asked for it fails. The first such entry of a load is the one reported, as
// "Can't load <entry> from <archive>".
void noteMissingSkinEntry(const std::string& archivePath, const char* entryName);
// Forgets what the previous skin load noted; a load begins with it.
void clearSkinLoadFailure();
// Empty while the skin load has lacked nothing.
const std::string& skinLoadFailure();

// Pictures and sounds up to 16 MiB, text files up to 1 MiB; a larger entry counts as missing.
constexpr uint64_t kPictureEntryLimit = 16u << 20;
constexpr uint64_t kSoundEntryLimit = 16u << 20;
constexpr uint64_t kTextEntryLimit = 1u << 20;
uint64_t entrySizeLimit(const char* entryName);

bool loadArchiveBitmap(const std::string& archivePath, const char* entryName,
                       const platform::BitmapLimits& limits, platform::Bitmap& bitmap);
// The current skin first, then the Jungle skin; when neither has it the skin load fails (see
// noteMissingSkinEntry). Each is held to the picture's limits for the current layout and to the
// skin load's budget (see skin_layout_pictures.h); a picture over them counts as missing.
bool loadSkinBitmap(const char* entryName, platform::Bitmap& bitmap);
