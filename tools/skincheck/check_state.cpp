/*
 * Implements the lookups the check parts share. add records a line and marks its entry explained,
 * and exact and noteFor return the first match by linear search. read fetches an entry's bytes
 * through the game's zip reader under the game's size limit. The file also lists the entries the
 * game reads and derives a skin's title from its path.
 */
#include <filesystem>

#include "audio/sound.h"
#include "check_parts.h"
#include "gfx/skin_art.h"
#include "skin/archive.h"

void CheckState::add(const std::string& entry, const std::string& text, bool unusable) {
  problems.push_back(SkinProblem{entry, text, unusable});
  // The own() test in the content checks and the note loop in checkEntries read this mark to avoid
  // giving an entry a second line.
  explained[entry] = true;
}

const platform::ZipEntryInfo* CheckState::exact(const std::string& name) const {
  for (const platform::ZipEntryInfo& entry : entries) {
    // The pointer stays valid only while entries is not changed.
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const SkinNote* CheckState::noteFor(const std::string& entry, SkinNoteKind kind) const {
  for (const SkinNote& note : notes) {
    if (note.kind == kind && note.entry == entry) return &note;
  }
  return nullptr;
}

bool CheckState::read(const std::string& name, std::vector<uint8_t>& bytes) const {
  bytes.clear();
  return platform::readZipEntry(archivePath, name.c_str(), entrySizeLimit(name.c_str()),
                                [&bytes](const uint8_t* data, size_t size) {
                                  bytes.insert(bytes.end(), data, data + size);
                                  return true;
                                });
}

// Skin.ini comes first, then each picture that has an entry name (null names are skipped), the two
// fonts and the four effect sounds.
std::vector<std::string> skinEntryNames() {
  std::vector<std::string> names{"Skin.ini"};
  for (int i = 0; i < kSkinPictureCount; ++i) {
    if (const char* name = skinPictureEntry(static_cast<SkinPicture>(i))) names.push_back(name);
  }
  names.push_back("Font1.fs");
  names.push_back("Font2.fs");
  for (int effect = 0; effect < 4; ++effect) names.push_back(Sound::effectFile(effect));
  return names;
}

std::string skinTitle(const std::string& archivePath) {
  // stem drops both the folder and the extension: "Skins/Jungle.zip" gives "Jungle".
  return std::filesystem::path(archivePath).stem().string();
}
