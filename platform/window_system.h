#pragma once
#include <cstdint>

namespace platform {

// What the window system tells the game, already in the game's own terms.
enum class EventType : uint8_t {
  Activated,    // the application became the active one
  Deactivated,  // another application took the focus
  Minimised,
  Restored,
  Moved,
  Exposed,    // the window needs repainting
  Character,  // a typed character (text input) or backspace (8)
  Close,      // the player closed the window
};

struct Event {
  EventType type;
  uint32_t character = 0;  // for Character: the code (8 = backspace, 32..126 printable, others)
  // For Character: made by the keyboard's auto-repeat of a key held down, not by a new press.
  bool repeat = false;
};

// The window, its events and the desktop. The SDL implementation is the only one the game
// ships; tests install a fake.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // A width x height client area, centred on the desktop; the player may make it larger.
  virtual bool createWindow(const char* title, int width, int height) = 0;
  virtual void destroyWindow() = 0;
  virtual bool windowExists() const = 0;
  // Takes the next waiting event without blocking; false when none is waiting.
  virtual bool pollEvent(Event& event) = 0;
  // Blocks until an event is waiting (no processor use meanwhile).
  virtual void waitEvent() = 0;
  virtual int desktopDepth() = 0;  // bits per pixel
  virtual int desktopWidth() = 0;  // horizontal resolution in pixels
  // The modal error box: caption "Error", error icon, one OK button. Without a display the text
  // goes to standard error.
  virtual void showErrorBox(const char* text) = 0;
  virtual void centreWindow() = 0;
  // Screen position of the client area's top-left corner.
  virtual void clientOrigin(int& x, int& y) = 0;
  virtual void setCursorHidden(bool hidden) = 0;
  // Asks the desktop to open an address in the default browser; false on failure.
  virtual bool openUrl(const char* url) = 0;
  virtual void setTextInput(bool enabled) = 0;
};

WindowSystem& windowSystem();
// Installs another implementation (tests); nullptr restores the SDL one.
void setWindowSystem(WindowSystem* system);

}  // namespace platform
