#pragma once
#include <string>
#include <vector>

#include "platform/window_system.h"

// A window system without a window that records the error boxes and window moves it is asked
// for. Installed while it lives.
class ErrorBoxRecorder final : public platform::WindowSystem {
 public:
  ErrorBoxRecorder();
  ~ErrorBoxRecorder() override;

  std::vector<std::string> boxes;
  int centreCount = 0;
  int depth = 32;
  int width = 1920;

  bool createWindow(const char*, int, int) override { return true; }
  void destroyWindow() override {}
  bool windowExists() const override { return true; }
  bool pollEvent(platform::Event&) override { return false; }
  void waitEvent() override {}
  int desktopDepth() override { return depth; }
  int desktopWidth() override { return width; }
  void showErrorBox(const char* text) override { boxes.emplace_back(text ? text : ""); }
  void centreWindow() override { ++centreCount; }
  void clientOrigin(int& x, int& y) override { x = y = 0; }
  void setCursorHidden(bool) override {}
  bool openUrl(const char*) override { return false; }
  void setTextInput(bool) override {}
};
