#include "platform/window_system.h"

namespace platform {
namespace {
class NoWindowSystem final : public WindowSystem {
 public:
  bool createWindow(const char*, int, int) override { return false; }
  void destroyWindow() override {}
  bool windowExists() const override { return false; }
  bool pollEvent(Event&) override { return false; }
  void waitEvent() override {}
  int desktopDepth() override { return 32; }
  int desktopWidth() override { return 640; }
  void showErrorBox(const char*) override {}
  void centreWindow() override {}
  void clientOrigin(int& x, int& y) override { x = y = 0; }
  void setCursorHidden(bool) override {}
  bool openUrl(const char*) override { return false; }
  void setTextInput(bool) override {}
};
NoWindowSystem noWindowSystem;
WindowSystem* installed = nullptr;
}  // namespace
WindowSystem& windowSystem() { return installed ? *installed : noWindowSystem; }
void setWindowSystem(WindowSystem* system) { installed = system; }
}  // namespace platform

#include "platform/sdl_window.h"

namespace platform {
SDL_Window* mainSdlWindow() { return nullptr; }
}  // namespace platform
