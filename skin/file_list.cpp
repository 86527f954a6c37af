#include "skin/file_list.h"

#include <strings.h>

#include <algorithm>
#include <vector>

#include "core/report.h"
#include "core/state_records.h"
#include "platform/files.h"

Catalogues catalogues;

namespace {

RegisteredRecord<Catalogues> registration{catalogues};

// Alphabetical without regard to case, as the folder listings of the game's first home came.
bool listedBefore(const std::string& a, const std::string& b) {
  int folded = strcasecmp(a.c_str(), b.c_str());
  return folded != 0 ? folded < 0 : a < b;
}

// The folder listing comes in no fixed order on Linux; sorting it first keeps the catalogue the
// same from run to run. The catalogue still reverses the order the names are added in.
void fillFromFolders(FileList& list, const std::string& folder, const std::string& playerFolder,
                     const char* extension) {
  clearFileList(list);
  struct Found {
    std::string name;
    const std::string* folder;
  };
  std::vector<Found> found;
  for (const std::string& name : platform::listFiles(folder, extension)) {
    found.push_back({name, &folder});
  }
  if (!playerFolder.empty()) {
    for (const std::string& name : platform::listFiles(playerFolder, extension)) {
      // The player's copy replaces the game's: the saved skin name then picks the player's.
      std::erase_if(found, [&](const Found& f) {
        return f.folder == &folder && strcasecmp(f.name.c_str(), name.c_str()) == 0;
      });
      found.push_back({name, &playerFolder});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return listedBefore(a.name, b.name); });
  for (const Found& f : found) addFileName(list, f.name, *f.folder);
}

std::string filePath(const FileEntry& entry, const std::string& catalogueFolder) {
  return (entry.folder.empty() ? catalogueFolder : entry.folder) + "/" + entry.name;
}

}  // namespace

FileList::~FileList() {
  clearFileList(*this);
}

FileList::FileList(FileList&& other) noexcept
    : first(other.first), last(other.last), count(other.count) {
  other.first = other.last = nullptr;
  other.count = 0;
}

FileList& FileList::operator=(FileList&& other) noexcept {
  if (this != &other) {
    clearFileList(*this);
    first = other.first;
    last = other.last;
    count = other.count;
    other.first = other.last = nullptr;
    other.count = 0;
  }
  return *this;
}

void addFileName(FileList& list, const std::string& name, const std::string& folder) {
  auto* entry = new FileEntry{name, list.first, nullptr, folder};
  if (list.first) list.first->previous = entry;
  list.first = entry;
  if (!list.last) list.last = entry;
  ++list.count;
}

void clearFileList(FileList& list) {
  FileEntry* entry = list.first;
  while (entry) {
    FileEntry* next = entry->next;
    delete entry;
    entry = next;
  }
  list.first = list.last = nullptr;
  list.count = 0;
}

FileEntry* stepEntry(const FileList& list, FileEntry* current, bool forward) {
  if (!list.first) return current;
  if (forward) return (current && current->next) ? current->next : list.first;
  return (current && current->previous) ? current->previous : list.last;
}

std::string skinFilePath(const FileEntry& entry) {
  return filePath(entry, catalogues.skinFolder);
}

std::string musicFilePath(const FileEntry& entry) {
  return filePath(entry, catalogues.musicFolder);
}

void scanSkins() {
  Catalogues& c = catalogues;
  c.currentSkin = nullptr;
  fillFromFolders(c.skinList, c.skinFolder, c.playerSkinFolder, ".zip");
  if (!c.skinList.first) {
    showFatalError("Skin not found");
    return;
  }
  // The configuration load picks the saved skin; until then the first one stands.
  c.currentSkin = c.skinList.first;
}

void scanMusic() {
  Catalogues& c = catalogues;
  c.currentMusic = nullptr;
  fillFromFolders(c.musicList, c.musicFolder, c.playerMusicFolder, ".xm");
  c.musicAvailable = c.musicList.first != nullptr;
  c.currentMusic = c.musicList.first;
}

void selectSkin(const char* savedName) {
  Catalogues& c = catalogues;
  c.currentSkin = c.skinList.first;
  if (!savedName) return;
  for (FileEntry* entry = c.skinList.first; entry; entry = entry->next) {
    if (strcasecmp(entry->name.c_str(), savedName) == 0) {
      c.currentSkin = entry;
      return;
    }
  }
}
