/*
 * Checks the SDL window system on SDL's dummy video driver: the window's size, title and limits,
 * and how SDL events become the game's events. SetUp creates the window and drains whatever events
 * that produced, so each test sees only the events it pushes itself. The helper after() pushes one
 * SDL event and collects every game event the window system returns for it, which lets a test
 * assert both which events come out and how many.
 */
#include "platform/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/window_system.h"

using platform::EventType;

namespace {

// The real SDL window system on SDL's display-less driver: the window's shape and the
// translation of SDL's events into the game's.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_TRUE(windows.createWindow("Quarvent v1.0", 640, 480)) << SDL_GetError();
    platform::Event ignored{};
    // Empties any events window creation queued, which would otherwise show up in the first
    // after() call.
    while (windows.pollEvent(ignored)) {
    }
  }
  void TearDown() override { windows.destroyWindow(); }

  std::vector<platform::Event> after(const SDL_Event& sdlEvent) {
    // SDL_PushEvent takes a non-const pointer, so a copy is pushed and the caller's event is left
    // as it was.
    SDL_Event copy = sdlEvent;
    SDL_PushEvent(&copy);
    std::vector<platform::Event> events;
    platform::Event event{};
    // Drains until empty, so one SDL event that yields several game events, as typed text does, is
    // collected whole.
    while (windows.pollEvent(event)) {
      events.push_back(event);
    }
    return events;
  }

  platform::WindowSystem& windows = platform::windowSystem();
};

TEST_F(SdlWindowTest, TheWindowStartsAtTheFrameSizeWithTheGameTitle) {
  SDL_Window* window = platform::mainSdlWindow();
  ASSERT_NE(window, nullptr);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Quarvent v1.0");
  // The player may make it larger, never smaller than the picture.
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE, 0u);
  SDL_GetWindowMinimumSize(window, &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  EXPECT_GT(windows.desktopDepth(), 8);
  EXPECT_GT(windows.desktopWidth(), 0);

  // Destroying clears both the handle mainSdlWindow returns and windowExists.
  windows.destroyWindow();
  EXPECT_EQ(platform::mainSdlWindow(), nullptr);
  EXPECT_FALSE(windows.windowExists());
}

struct WindowEventCase {
  SDL_WindowEventID sdlEvent;
  EventType type;
};

TEST_F(SdlWindowTest, WindowEventsBecomeGameEvents) {
  const WindowEventCase cases[] = {
      {SDL_WINDOWEVENT_FOCUS_LOST, EventType::Deactivated},
      {SDL_WINDOWEVENT_FOCUS_GAINED, EventType::Activated},
      {SDL_WINDOWEVENT_MINIMIZED, EventType::Minimised},
      {SDL_WINDOWEVENT_RESTORED, EventType::Restored},
      {SDL_WINDOWEVENT_SHOWN, EventType::Restored},
      {SDL_WINDOWEVENT_MAXIMIZED, EventType::Restored},
      {SDL_WINDOWEVENT_MOVED, EventType::Moved},
      {SDL_WINDOWEVENT_EXPOSED, EventType::Exposed},
      {SDL_WINDOWEVENT_CLOSE, EventType::Close},
  };
  for (const WindowEventCase& c : cases) {
    SDL_Event sdlEvent{};
    sdlEvent.type = SDL_WINDOWEVENT;
    sdlEvent.window.event = static_cast<Uint8>(c.sdlEvent);
    // Each event carries the main window's ID, as SDL's own window events would.
    sdlEvent.window.windowID = SDL_GetWindowID(platform::mainSdlWindow());
    const auto events = after(sdlEvent);
    ASSERT_EQ(events.size(), 1u) << "window event " << c.sdlEvent;
    EXPECT_EQ(events[0].type, c.type) << "window event " << c.sdlEvent;
  }

  // ENTER carries no window ID and is expected to produce no game event at all.
  SDL_Event enter{};
  enter.type = SDL_WINDOWEVENT;
  enter.window.event = SDL_WINDOWEVENT_ENTER;
  EXPECT_TRUE(after(enter).empty());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  const auto events = after(quit);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, EventType::Close);
}

TEST_F(SdlWindowTest, TypedTextAndBackspaceBecomeCharacters) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // Four bytes: the middle two form one UTF-8 sequence, so three characters are expected, the
  // middle one as its code point.
  std::strcpy(text.text.text, "a\xC3\xA9Z");
  std::vector<uint32_t> characters;
  for (const platform::Event& event : after(text)) {
    EXPECT_EQ(event.type, EventType::Character);
    characters.push_back(event.character);
  }
  EXPECT_EQ(characters, (std::vector<uint32_t>{'a', 0xE9, 'Z'}));

  // Backspace gives no text event, so its key press is what must become character 8.
  SDL_Event backspace{};
  backspace.type = SDL_KEYDOWN;
  backspace.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
  backspace.key.keysym.sym = SDLK_BACKSPACE;
  const auto events = after(backspace);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, EventType::Character);
  EXPECT_EQ(events[0].character, 8u);

  SDL_Event letter{};
  letter.type = SDL_KEYDOWN;
  letter.key.keysym.scancode = SDL_SCANCODE_A;
  letter.key.keysym.sym = SDLK_a;
  EXPECT_TRUE(after(letter).empty()) << "letters arrive as text, not as key presses";
}

}  // namespace
