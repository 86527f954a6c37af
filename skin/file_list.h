#pragma once
#include <cstddef>
#include <string>

// A doubly linked catalogue of file names. Names are added in front, so following `next` from
// `first` visits them in the reverse of the order they were added.
struct FileEntry {
  std::string name;
  FileEntry* next = nullptr;      // the entry added before this one
  FileEntry* previous = nullptr;  // the entry added after this one
};

struct FileList {
  FileEntry* first = nullptr;
  FileEntry* last = nullptr;
  size_t count = 0;
};

void addFileName(FileList& list, const std::string& name);
void clearFileList(FileList& list);
// Forward: next, or first after the end. Backward: previous, or last before the start.
FileEntry* stepEntry(const FileList& list, FileEntry* current, bool forward);

extern FileList skinList;
extern FileList musicList;
extern FileEntry* currentSkin;
extern FileEntry* currentMusic;
extern bool musicAvailable;

void scanSkins();
void scanMusic();
// The first entry whose name equals the saved name without regard to case, else the first.
void selectSkin(const char* savedName);
