#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/window_system.h"

// A window system run by a script: queued events (each may first run a hook, to change the
// desktop at that moment), a scripted desktop, and a record of boxes, waits and cursor changes.
// Installed while it lives. Whenever the game waits with nothing queued the fake closes the
// window, and after closeAfterIdlePolls empty polls in a row it closes it too, so a main loop
// under test always ends.
class FakeWindowSystem final : public platform::WindowSystem {
 public:
  FakeWindowSystem();
  ~FakeWindowSystem() override;
  FakeWindowSystem(const FakeWindowSystem&) = delete;
  FakeWindowSystem& operator=(const FakeWindowSystem&) = delete;

  void queue(platform::EventType type, uint32_t character = 0, std::function<void()> before = {});
  // Any event as it stands, such as a character from the keyboard's auto-repeat.
  void queue(const platform::Event& event);

  // Script.
  bool canCreate = true;
  int depth = 32;
  int width = 1280;
  int closeAfterIdlePolls = 100;
  // Runs at every poll that finds nothing queued (one per frame while the game runs), with the
  // number of such polls so far: a per-frame script of keys and events.
  std::function<void(int)> onIdlePoll;
  // Whether a browser takes the addresses the game opens.
  bool browser = true;

  // Record.
  std::string title;
  int createdWidth = 0;
  int createdHeight = 0;
  int windowsDestroyed = 0;
  int waits = 0;
  int idlePolls = 0;
  bool cursorHidden = false;
  std::vector<std::string> errorBoxes;
  std::vector<std::string> urls;

  bool createWindow(const char* windowTitle, int w, int h) override;
  void destroyWindow() override;
  bool windowExists() const override { return exists_; }
  bool pollEvent(platform::Event& event) override;
  void waitEvent() override;
  int desktopDepth() override { return depth; }
  int desktopWidth() override { return width; }
  void showErrorBox(const char* text) override { errorBoxes.emplace_back(text); }
  void centreWindow() override {}
  void clientOrigin(int& x, int& y) override { x = y = 0; }
  void setCursorHidden(bool hidden) override { cursorHidden = hidden; }
  bool openUrl(const char* url) override {
    urls.emplace_back(url);
    return browser;
  }
  void setTextInput(bool) override {}

 private:
  struct Step {
    platform::Event event;
    std::function<void()> before;
  };
  std::deque<Step> script_;
  bool exists_ = false;
  int idleRun_ = 0;
};
