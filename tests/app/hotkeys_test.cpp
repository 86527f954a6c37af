/*
 * Tests the hotkey poll and the menu input next to it, driven by a scripted keyboard over the
 * game's global state. A typical test presses a key, polls, releases it and polls again, so it
 * sees both the action and the latch that keeps a held key from acting twice. The tests check in
 * which screen states each key acts, that a held ESC shuts out F1 and F4 where ESC itself does
 * nothing, and that a key latched in one state does not fire after the state changes. They also
 * check how the manual's file address is spelled and what the player is told when no browser opens
 * it, through a window system that records each address.
 */
#include "app/hotkeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_folders.h"
#include "app/screen_state.h"
#include "app/shell.h"
#include "app/startup.h"
#include "frontend/menu.h"
#include "game/playfield.h"
#include "gfx/video.h"
#include "input/key_codes.h"
#include "persist/settings.h"
#include "platform/window_system.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"
#include "support/temp_directory.h"

namespace {

// Records the addresses the game asks the desktop to open.
class UrlRecordingWindowSystem final : public platform::WindowSystem {
 public:
  // Installs itself as the platform window system for its whole lifetime and clears it in the
  // destructor, so an instance must not outlive the test that made it.
  UrlRecordingWindowSystem() { platform::setWindowSystem(this); }
  ~UrlRecordingWindowSystem() override { platform::setWindowSystem(nullptr); }
  bool createWindow(const char*, int, int) override { return true; }
  void destroyWindow() override {}
  bool windowExists() const override { return true; }
  bool pollEvent(platform::Event&) override { return false; }
  void waitEvent() override {}
  int desktopDepth() override { return 32; }
  int desktopWidth() override { return 1920; }
  void showErrorBox(const char* text) override { boxes.emplace_back(text); }
  void centreWindow() override {}
  void clientOrigin(int& x, int& y) override { x = y = 0; }
  void setCursorHidden(bool) override {}
  // Every address is recorded whatever the result; returning `browser` lets a test decide whether
  // the desktop opened it, which decides if the game falls back to an error box.
  bool openUrl(const char* url) override {
    urls.emplace_back(url);
    return browser;
  }
  void setTextInput(bool) override {}

  // False by default, so a test that does not set it sees the no-browser path.
  bool browser = false;
  std::vector<std::string> urls;
  std::vector<std::string> boxes;
};

class HotkeysTest : public ::testing::Test {
 protected:
  // Latches, settings and state are globals shared by all tests, so each test starts in the menu
  // with no latched keys and presenting on.
  void SetUp() override {
    resetHotkeyLatches();
    resetSettings();
    screenState = ScreenState::Menu;
    presentEnabled = 1;
  }
  void TearDown() override { screenState = ScreenState::Menu; }

  void pass() { pollHotkeys(); }

  TempDirectory folder;  // a name confirmed by RETURN writes a score file
  ScriptedKeyboard keyboard;
};

TEST_F(HotkeysTest, HeldEscapeShutsOutEveryOtherHotkeyWhereItHasNoMeaning) {
  for (ScreenState state : {ScreenState::Menu, ScreenState::EnterName, ScreenState::Transition}) {
    SCOPED_TRACE(static_cast<int>(state));
    resetHotkeyLatches();
    resetSettings();
    screenState = state;
    keyboard.press(KeyCode::Escape);
    keyboard.press(KeyCode::F1);
    keyboard.press(KeyCode::F4);
    // Two passes with the keys still down show that the shut-out holds on every pass, not just the
    // first.
    pass();
    pass();
    EXPECT_EQ(screenState, state);
    EXPECT_EQ(animationMode, AnimationFull);
    EXPECT_EQ(soundOn, 1);
    // The shut-out keys were never latched: released ESC lets them act on the next pass.
    keyboard.release(KeyCode::Escape);
    pass();
    EXPECT_EQ(animationMode, AnimationDisabled);
    EXPECT_EQ(soundOn, 0);
    // Releasing every key keeps F1 and F4 from still being down at the first pass of the next
    // state.
    keyboard.releaseAll();
  }
}

TEST_F(HotkeysTest, DifficultyStepsOnlyInTheMenuAndTheHighScoreView) {
  struct Case {
    ScreenState state;
    uint8_t after;
  } cases[] = {{ScreenState::Menu, 1},  {ScreenState::HighScores, 1}, {ScreenState::Play, 0},
               {ScreenState::Pause, 0}, {ScreenState::EnterName, 0},  {ScreenState::Transition, 0}};
  for (const Case& c : cases) {
    // Reset for each case, so 1 means exactly one step and 0 means the key was refused.
    difficulty = 0;
    screenState = c.state;
    keyboard.press(KeyCode::F3);
    pass();
    keyboard.release(KeyCode::F3);
    pass();
    EXPECT_EQ(difficulty, c.after) << "state " << static_cast<int>(c.state);
  }
}

TEST_F(HotkeysTest, PauseKeysToggleOnlyBetweenPlayAndPause) {
  struct Case {
    ScreenState from;
    uint8_t key;
    ScreenState to;
  } cases[] = {{ScreenState::Play, KeyCode::P, ScreenState::Pause},
               {ScreenState::Pause, KeyCode::P, ScreenState::Play},
               {ScreenState::Play, KeyCode::Pause, ScreenState::Pause},
               {ScreenState::Menu, KeyCode::P, ScreenState::Menu},
               {ScreenState::HighScores, KeyCode::Pause, ScreenState::HighScores}};
  for (const Case& c : cases) {
    screenState = c.from;
    keyboard.press(c.key);
    pass();
    pass();  // still held: no second toggle
    keyboard.release(c.key);
    pass();
    EXPECT_EQ(screenState, c.to) << "from " << static_cast<int>(c.from);
  }
}

TEST_F(HotkeysTest, KeyHeldThroughAStateChangeDoesNotFireAfterwards) {
  screenState = ScreenState::Play;
  keyboard.press(KeyCode::F3);
  pass();  // refused during play, but latched
  screenState = ScreenState::Menu;
  // F3 is still held, and its latch was set during play, so the menu does not take it as a new
  // press.
  pass();
  EXPECT_EQ(difficulty, 0);
  keyboard.release(KeyCode::F3);
  pass();
  // Only a fresh press after the release steps difficulty from 0 to 1.
  keyboard.press(KeyCode::F3);
  pass();
  EXPECT_EQ(difficulty, 1);
}

// A player who leaves a game with ESC while still holding a play key (an arrow, or RETURN) must
// find the menu as it opens: the key acts there only after a new press.
TEST_F(HotkeysTest, PlayKeyHeldThroughEscapeDoesNotActInTheMenu) {
  struct HeldCase {
    const char* name;
    uint8_t key;
  };
  const HeldCase cases[] = {{"down", KeyCode::Down},
                            {"up", KeyCode::Up},
                            {"left", KeyCode::Left},
                            {"right", KeyCode::Right},
                            {"return", KeyCode::Return}};
  for (const HeldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cursor starts at 0 and the level at 1 in every case, so any change can only come from
    // the held key.
    resetMenu();
    resetHotkeyLatches();
    level = 1;
    screenState = ScreenState::Play;
    keyboard.press(c.key);
    pass();
    keyboard.press(KeyCode::Escape);
    pass();
    // ESC from play only aims the transition at the menu; the test then sets the menu state itself
    // instead of running the zoom.
    EXPECT_EQ(transitionTarget, ScreenState::Menu);
    screenState = ScreenState::Menu;
    menuInput();
    EXPECT_EQ(menuCursor, 0);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(screenState, ScreenState::Menu);
    keyboard.releaseAll();
    menuInput();
    // Released, the menu keys act on the next press as usual.
    keyboard.press(c.key == KeyCode::Up ? KeyCode::Up : KeyCode::Down);
    menuInput();
    EXPECT_NE(menuCursor, 0);
    keyboard.releaseAll();
    menuInput();
  }
  screenState = ScreenState::Menu;
}

TEST_F(HotkeysTest, ReturnConfirmsANameOnlyOnTheNameEntryScreen) {
  screenState = ScreenState::Play;
  keyboard.press(KeyCode::Return);
  pass();
  EXPECT_EQ(screenState, ScreenState::Play);
  keyboard.release(KeyCode::Return);
  pass();
  screenState = ScreenState::EnterName;
  keyboard.press(KeyCode::Return);
  pass();
  EXPECT_EQ(screenState, ScreenState::HighScores);  // directly, without a transition
}

TEST_F(HotkeysTest, EscapeLeavesAGameOnceAndLatchesTheSharedFlag) {
  screenState = ScreenState::Play;
  keyboard.press(KeyCode::Escape);
  pass();
  // The shared flag stays 1 while ESC is down, and presenting is switched off at the press.
  EXPECT_EQ(escapeHeld, 1);
  EXPECT_EQ(presentEnabled, 0);
  keyboard.release(KeyCode::Escape);
  pass();
  EXPECT_EQ(escapeHeld, 0);
}

TEST_F(HotkeysTest, WebPageOpensTheShippedPageFromTheMenuOnly) {
  UrlRecordingWindowSystem windows;
  fullScreen = 0;
  screenState = ScreenState::Play;
  // Called directly during play, it must open nothing, since the page opens only from the menu.
  openWebPage();
  EXPECT_TRUE(windows.urls.empty());
  screenState = ScreenState::Menu;
  keyboard.press(KeyCode::F9);
  pass();
  ASSERT_EQ(windows.urls.size(), 1u);
  const std::string& url = windows.urls[0];
  EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
  EXPECT_TRUE(url.ends_with("/Docs/index.html")) << url;
  EXPECT_EQ(url.find(' '), std::string::npos) << url;
}

// A game folder's name may hold anything a file name can; the address must still lead there.
TEST_F(HotkeysTest, TheManualsAddressSpellsOutEveryCharacterOfItsFolder) {
  UrlRecordingWindowSystem windows;
  windows.browser = true;
  fullScreen = 0;
  screenState = ScreenState::Menu;
  manualFolder.folder = "/opt/My Games #1?/AZaz-09_.~/Docs";
  openWebPage();
  ASSERT_EQ(windows.urls.size(), 1u);
  // Space, # and ? become percent escapes; letters, digits, - _ . ~ and the slashes between
  // folders are kept as they are.
  EXPECT_EQ(windows.urls[0], "file:///opt/My%20Games%20%231%3F/AZaz-09_.~/Docs/index.html");
  // Restores the default folder so later tests find the manual where they expect it.
  manualFolder = ManualFolder{};
}

// Without a browser the player is told where the manual is, and "Get More Skins" does not end
// the game for nothing.
TEST_F(HotkeysTest, WithoutABrowserTheGameSaysWhereTheManualIs) {
  struct Case {
    bool browser;
    bool getMoreSkins;
    bool expectBox;
    bool expectEnd;
  };
  // All four cases: a box whenever the browser fails, and the game ends only when Get More Skins
  // opened its page.
  for (Case c : {Case{false, false, true, false}, Case{false, true, true, false},
                 Case{true, false, false, false}, Case{true, true, false, true}}) {
    // A new window system for each case, so its address and box lists start empty.
    UrlRecordingWindowSystem windows;
    windows.browser = c.browser;
    fullScreen = 0;
    screenState = ScreenState::Menu;
    presentEnabled = 1;
    // Cleared first, so quitRequested reflects only the call made in this case.
    shell.quitting = false;
    if (c.getMoreSkins) {
      getMoreSkins();
    } else {
      openWebPage();
    }
    ASSERT_EQ(windows.urls.size(), 1u);
    ASSERT_EQ(windows.boxes.size(), c.expectBox ? 1u : 0u);
    if (c.expectBox) {
      EXPECT_EQ(windows.boxes[0].rfind("Can't open the manual", 0), 0u) << windows.boxes[0];
      EXPECT_NE(windows.boxes[0].find("/Docs/index.html"), std::string::npos) << windows.boxes[0];
    }
    EXPECT_EQ(quitRequested(), c.expectEnd) << c.browser << c.getMoreSkins;
  }
}

}  // namespace
