#include "skin/file_list.h"

#include <strings.h>

#include <algorithm>
#include <vector>

#include "app/shell.h"
#include "platform/files.h"

FileList skinList;
FileList musicList;
FileEntry* currentSkin = nullptr;
FileEntry* currentMusic = nullptr;
bool musicAvailable = false;

namespace {

// Alphabetical without regard to case, as the folder listings of the game's first home came.
bool listedBefore(const std::string& a, const std::string& b) {
  int folded = strcasecmp(a.c_str(), b.c_str());
  return folded != 0 ? folded < 0 : a < b;
}

// The folder listing comes in no fixed order on Linux; sorting it first keeps the catalogue the
// same from run to run. The catalogue still reverses the order the names are added in.
void fillFromFolder(FileList& list, const char* folder, const char* extension) {
  clearFileList(list);
  std::vector<std::string> names = platform::listFiles(folder, extension);
  std::sort(names.begin(), names.end(), listedBefore);
  for (const std::string& name : names) addFileName(list, name);
}

// The catalogues live for the whole run and are freed when the program ends.
struct CatalogueRelease {
  ~CatalogueRelease() {
    clearFileList(skinList);
    clearFileList(musicList);
    currentSkin = nullptr;
    currentMusic = nullptr;
  }
} catalogueRelease;

}  // namespace

void addFileName(FileList& list, const std::string& name) {
  auto* entry = new FileEntry{name, list.first, nullptr};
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
  list = FileList{};
}

FileEntry* stepEntry(const FileList& list, FileEntry* current, bool forward) {
  if (!list.first) return current;
  if (forward) return (current && current->next) ? current->next : list.first;
  return (current && current->previous) ? current->previous : list.last;
}

void scanSkins() {
  currentSkin = nullptr;
  fillFromFolder(skinList, "Skins", ".zip");
  if (!skinList.first) {
    showFatalError("Skin not found");
    return;
  }
  // The configuration load picks the saved skin; until then the first one stands.
  currentSkin = skinList.first;
}

void scanMusic() {
  currentMusic = nullptr;
  fillFromFolder(musicList, "Music", ".xm");
  musicAvailable = musicList.first != nullptr;
  currentMusic = musicList.first;
}

void selectSkin(const char* savedName) {
  currentSkin = skinList.first;
  if (!savedName) return;
  for (FileEntry* entry = skinList.first; entry; entry = entry->next) {
    if (strcasecmp(entry->name.c_str(), savedName) == 0) {
      currentSkin = entry;
      return;
    }
  }
}
