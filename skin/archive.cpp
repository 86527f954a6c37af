#include "skin/archive.h"

std::string tempFolder;
bool makeTempFolder() { return false; }
void extractEntry(const std::string&, const char*) {}
std::string extractedPath(const char* entryName) { return tempFolder + "/" + entryName; }
std::string currentSkinArchivePath() { return "Skins/"; }
bool loadArchiveBitmap(const std::string&, const char*, platform::Bitmap&) { return false; }
bool loadSkinBitmap(const char*, platform::Bitmap&) { return false; }
