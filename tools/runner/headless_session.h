#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "key_script.h"

struct SessionOptions {
  int frames = 120;
  uint32_t stepMilliseconds = 17;  // the fixed clock step per frame
  uint32_t seed = 1;               // the shared generator's state before the first frame
  std::vector<KeyEvent> keys;
  std::vector<int> saveFrames;  // frame numbers (0 = first) whose shown picture is written
  std::string outputFolder = ".";
  // Empty: the fixture skin, straight into a game. Otherwise the ready game folder (with its
  // Skins/ and Config.sav), started the way the game starts, in the menu.
  std::string gameFolder;
  // Otherwise the game that this executable is, its folders found as it finds them (an installed
  // game: PREFIX/share/quarvent and the player's folder), started in the working folder.
  std::string executable;
  // At the end, the options are saved as the game saves them when its window closes.
  bool saveOptions = false;
  // With gameFolder: the skin (file name in Skins/) to start with instead of the saved one.
  std::string skinName;
  bool fullScreen = false;
  // Prints "<frame> <milliseconds of game clock> <state>" at the start and at every change of
  // screen state, so that a script can time a game.
  bool report = false;
};

// One headless run: a scripted clock and keyboard, an in-memory display, no window. Installs its
// fakes for its lifetime; one session at a time.
class HeadlessSession {
 public:
  explicit HeadlessSession(const SessionOptions& options);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // Brings the game up; false when start-up failed.
  bool start(std::string& error);
  // Runs one frame as the main loop does (frame, present, hotkeys). False once the game ended.
  bool step();
  // Runs the remaining frames, saving the chosen ones. False when a picture could not be saved.
  bool runAll(std::string& error);

  int frame() const { return frame_; }
  int presents() const;
  uint32_t now() const;

 private:
  void reportState();
  bool wholeGame() const { return !options_.gameFolder.empty() || !options_.executable.empty(); }
  SessionOptions options_;
  int frame_ = 0;
  size_t nextKey_ = 0;
  int reportedState_ = -1;
  std::string previousFolder_;
};

// Writes a 640 x 480 XRGB picture as a 24-bit BMP.
bool saveFramePicture(const uint32_t* pixels, const std::string& path);
