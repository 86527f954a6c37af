#include "skin/file_list.h"

FileList skinList;
FileList musicList;
FileEntry* currentSkin = nullptr;
FileEntry* currentMusic = nullptr;
bool musicAvailable = false;
void addFileName(FileList&, const std::string&) {}
void clearFileList(FileList&) {}
FileEntry* stepEntry(const FileList&, FileEntry* current, bool) { return current; }
void scanSkins() {}
void scanMusic() {}
void selectSkin(const char*) {}
