#pragma once
#include <cstddef>
#include <string>

// A doubly linked catalogue of file names. Names are added in front, so following `next` from
// `first` visits them in the reverse of the order they were added.
struct FileEntry {
  std::string name;
  FileEntry* next = nullptr;      // the entry added before this one
  FileEntry* previous = nullptr;  // the entry added after this one
  // The folder the file lies in; empty for the catalogue's own folder (Catalogues).
  std::string folder;
};

// Owns its entries; moving a list hands them over and leaves the source empty.
struct FileList {
  FileEntry* first = nullptr;
  FileEntry* last = nullptr;
  size_t count = 0;

  FileList() = default;
  ~FileList();
  FileList(FileList&& other) noexcept;
  FileList& operator=(FileList&& other) noexcept;
  FileList(const FileList&) = delete;
  FileList& operator=(const FileList&) = delete;
};

void addFileName(FileList& list, const std::string& name, const std::string& folder = {});
void clearFileList(FileList& list);
// Forward: next, or first after the end. Backward: previous, or last before the start.
FileEntry* stepEntry(const FileList& list, FileEntry* current, bool forward);

// The skins and modules found on disk, and the one of each in use.
struct Catalogues {
  FileList skinList;
  FileList musicList;
  FileEntry* currentSkin = nullptr;
  FileEntry* currentMusic = nullptr;
  // False when "Music" holds no module, and for the rest of the run once the player failed.
  bool musicAvailable = false;
  // Where the catalogues are read from: the game's own folders, relative to the working folder
  // in a portable game folder, and in an installed game also the player's own folders, whose
  // file wins over the game's of the same name (compared without regard to case).
  std::string skinFolder = "Skins";
  std::string musicFolder = "Music";
  std::string playerSkinFolder;
  std::string playerMusicFolder;
};

extern Catalogues catalogues;

// The entry's file: its folder (the catalogue's own one when it names none) + "/" + its name.
std::string skinFilePath(const FileEntry& entry);
std::string musicFilePath(const FileEntry& entry);

void scanSkins();
void scanMusic();
// The first entry whose name equals the saved name without regard to case, else the first.
void selectSkin(const char* savedName);
