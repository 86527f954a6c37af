/*
 * Gives each skin test its own folder. The constructor points TMPDIR into a fresh temporary
 * directory and empties the skin and music catalogues. Tests then write archives into Skins and
 * select one. The destructor empties the catalogues again, removes the run folder and puts TMPDIR
 * back as it was.
 */
#include "support/skin_sandbox.h"

#include <stdlib.h>
#include <unistd.h>

#include "platform/run_folder.h"
#include "skin/file_list.h"
#include "skin/skin_files.h"
#include "support/state_names.h"

SkinSandbox::SkinSandbox() {
  // Remembers whether TMPDIR was set at all, so the destructor unsets it instead of setting an
  // empty value.
  if (const char* previous = getenv("TMPDIR")) {
    hadTmpdir_ = true;
    previousTmpdir_ = previous;
  }
  setenv("TMPDIR", directory_.path().c_str(), 1);
  std::filesystem::create_directories(directory_.path() / "Skins");
  clearFileList(skinList);
  clearFileList(musicList);
  currentSkin = nullptr;
  currentMusic = nullptr;
}

SkinSandbox::~SkinSandbox() {
  clearFileList(skinList);
  clearFileList(musicList);
  currentSkin = nullptr;
  currentMusic = nullptr;
  platform::removeRunFolder();
  if (hadTmpdir_) {
    setenv("TMPDIR", previousTmpdir_.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

std::filesystem::path SkinSandbox::userFolder() const {
  // The name ends in the effective user id, for example Quarvent-1000 for uid 1000.
  return directory_.path() / ("Quarvent-" + std::to_string(geteuid()));
}

std::filesystem::path SkinSandbox::extractionFolder() const {
  // Before the game has made its folder, this returns a path that does not exist.
  // directory_iterator then reports an error through the error_code, and the contents list comes
  // out empty.
  if (skinFiles.tempFolder.empty()) return userFolder() / "not-made-yet";
  return skinFiles.tempFolder;
}

std::vector<std::string> SkinSandbox::extractionFolderContents() const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(extractionFolder(), error)) {
    // The lock that marks the folder as in use is not an extracted file.
    if (entry.path().filename() != ".lock") names.push_back(entry.path().filename().string());
  }
  return names;
}

void SkinSandbox::addSkin(const std::string& name, const std::vector<ZipItem>& items) {
  writeZip(directory_.path() / "Skins" / name, items);
}

void SkinSandbox::useSkin(const std::string& name) {
  // Rescans first, so an archive written by addSkin is in the catalogue when selectSkin looks for
  // it.
  scanSkins();
  selectSkin(name.c_str());
}

std::string typicalSkinIni(int cellSize) {
  return "[Block]\r\nFrames=4\r\nAnimation=1\r\nSize=" + std::to_string(cellSize) +
         "\r\n[Game Area]\r\nX=200\r\nY=40\r\n[NewFigure]\r\nX=500\r\nY=60\r\n"
         "[BackStuff]\r\nWidth=32\r\nHeight=32\r\nFramesX=3\r\nFramesY=8\r\n"
         "[MainMenu]\r\nTextX=120\r\nTextY=20\r\nX=320\r\nY=200\r\nStep=4\r\n"
         "[Number]\r\nWidth=16\r\nHeight=24\r\n[Level]\r\nX=560\r\nY=200\r\n"
         "[Lines]\r\nX=560\r\nY=260\r\n[Score]\r\nX=560\r\nY=320\r\n[Pause]\r\nX=220\r\nY=200\r\n"
         "[Particle]\r\nWidth=8\r\nHeight=8\r\nFramesX=2\r\nFramesY=6\r\n"
         "[EnterName]\r\nX=170\r\nY=180\r\nTextX=200\r\nTextY=230\r\n"
         "[High Scores]\r\nX=80\r\nY=120\r\nNamesX=120\r\nScoresX=400\r\nLevelsX=520\r\n"
         "Step=6\r\nGameTypeX=320\r\nGameTypeY=80\r\n";
}

std::string fontWidths(int count, int width) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    // Commas go only between widths: count 3, width 8 gives 8,8,8, and count 0 gives an empty
    // text.
    if (i > 0) text += ',';
    text += std::to_string(width);
  }
  return text;
}
