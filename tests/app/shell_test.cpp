/*
 * Tests the program's start, main loop and event handling against a fake window system in two
 * ways. Some tests queue events and call runGame, then read the exit code, window calls and error
 * boxes. Others set the shared globals by hand, feed single events to handleEvent and check state,
 * music, pointer and presents. SetUp resets the shared display and state globals and puts a
 * complete skin in a sandbox folder. The handleEvent tests set initialised and shell.windowOpen
 * themselves and clear them afterwards.
 */
#include "app/shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/screen_state.h"
#include "audio/audio_state.h"
#include "gfx/video.h"
#include "persist/high_scores.h"
#include "persist/name_entry.h"
#include "support/choosy_video_output.h"
#include "support/complete_skin.h"
#include "support/fake_window_system.h"
#include "support/fixture_skin.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"

using platform::EventType;

namespace {
// The one message a palette desktop must raise, checked both at start and on reactivation.
constexpr const char* kPaletteText = "This program is not work at 256-colors mode";

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screenState = ScreenState::Menu;
    fullScreen = 0;
    active = 0;
    initialised = 0;
    desktopDepth = 0;
    desktopWidth = 0;
    // Start-up needs a skin in Skins, and one test removes this folder to reach the missing-skin
    // path.
    writeCompleteSkin(folder.root() / "Skins" / "Jungle.zip");
    installHeadlessVideo();
  }
  // The destruction path writes "Config.sav"; start-up loads the skin.
  SkinSandbox folder;
  FakeWindowSystem windows;
};

TEST_F(ShellTest, OpensTheFixedWindowAndEndsWithZeroWhenClosed) {
  windows.queue(EventType::Restored);
  windows.queue(EventType::Close);
  EXPECT_EQ(runGame(), 0);
  EXPECT_EQ(windows.title, "Quarvent v1.0");
  EXPECT_EQ(windows.createdWidth, 640);
  EXPECT_EQ(windows.createdHeight, 480);
  EXPECT_TRUE(quitRequested());
  EXPECT_EQ(windows.windowsDestroyed, 1);
  EXPECT_TRUE(windows.errorBoxes.empty());

  // The session's quit request follows the window's own close: the path must not run twice.
  handleEvent(platform::Event{EventType::Close});
  EXPECT_EQ(windows.windowsDestroyed, 1);
}

TEST_F(ShellTest, NoDisplayEndsWithCodeOne) {
  // With no window possible the run ends with 1 and shows no box at all.
  windows.canCreate = false;
  EXPECT_EQ(runGame(), 1);
  EXPECT_TRUE(windows.errorBoxes.empty());
}

TEST_F(ShellTest, MissingSkinsEndTheProgramWithOneBoxAndNoWindow) {
  std::filesystem::remove_all(folder.root() / "Skins");
  EXPECT_EQ(runGame(), 1);
  EXPECT_EQ(windows.errorBoxes, std::vector<std::string>{"Skin not found"});
  EXPECT_TRUE(windows.title.empty());  // no window was ever created
  EXPECT_EQ(initialised, 0);
}

TEST_F(ShellTest, RefusesAPaletteDesktopBeforeStarting) {
  windows.depth = 8;
  EXPECT_EQ(runGame(), 1);
  EXPECT_EQ(windows.errorBoxes, std::vector<std::string>{kPaletteText});
  EXPECT_EQ(initialised, 0);
  // A window was made to measure the desktop and then destroyed once, without ever waiting in the
  // loop.
  EXPECT_EQ(windows.windowsDestroyed, 1);
  EXPECT_EQ(windows.waits, 0);
}

// One event list played into runGame, the display mode forced as each event arrives, and the
// expected wait and pointer state.
struct LoopCase {
  const char* name;
  uint8_t fullScreen;
  std::vector<EventType> events;
  bool expectWait;
  bool expectCursorHidden;
};

class ShellLoopTest : public ShellTest, public ::testing::WithParamInterface<LoopCase> {};

// Frames run only while the window is active; otherwise the loop must block in the window
// system, or a background game would keep a core busy.
TEST_P(ShellLoopTest, WaitsOnlyWhileInactive) {
  const LoopCase& c = GetParam();
  // Gives the fake window system a way to end runs whose events never close the window, such as
  // NeverShown with no events at all.
  windows.closeAfterIdlePolls = 3;
  // The options file sets the display mode at start; the mode under test takes over after it.
  for (EventType type : c.events) {
    windows.queue(type, 0, [&] { fullScreen = c.fullScreen; });
  }
  EXPECT_EQ(runGame(), 0);
  // Only whether any wait happened counts. For example, Restored then Minimised leaves the window
  // inactive, so the loop must block at least once.
  EXPECT_EQ(windows.waits > 0, c.expectWait);
  // Only FullScreenActive expects a hidden pointer, because the window there is both full screen
  // and shown.
  EXPECT_EQ(windows.cursorHidden, c.expectCursorHidden) << "pointer state when the window closed";
}

INSTANTIATE_TEST_SUITE_P(
    Shell, ShellLoopTest,
    ::testing::Values(
        LoopCase{"NeverShown", 0, {}, true, false},
        LoopCase{"Restored", 0, {EventType::Restored}, false, false},
        LoopCase{"Activated", 0, {EventType::Activated}, false, false},
        LoopCase{"FullScreenActive", 1, {EventType::Restored}, false, true},
        LoopCase{"Minimised", 0, {EventType::Restored, EventType::Minimised}, true, false},
        LoopCase{"Deactivated", 1, {EventType::Activated, EventType::Deactivated}, true, false},
        LoopCase{
            "RestoredAfterMinimise", 0, {EventType::Minimised, EventType::Restored}, false, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct PauseCase {
  ScreenState before;
  ScreenState after;
};

class DeactivationTest : public ShellTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(DeactivationTest, OnlyARunningGameIsPaused) {
  screenState = GetParam().before;
  active = 1;
  // Losing the focus clears active in every case, but only Play turns into Pause.
  handleEvent(platform::Event{EventType::Deactivated});
  EXPECT_EQ(active, 0);
  EXPECT_EQ(screenState, GetParam().after);
  handleEvent(platform::Event{EventType::Activated});
  EXPECT_EQ(screenState, GetParam().after) << "coming back must not resume by itself";
}

// The music holds while the game is paused or out of sight and goes on with it.
TEST_F(ShellTest, TheMusicPausesWithTheGame) {
  // runGame is not called, so the globals it would set are set by hand. The desktop figures match
  // the fake, so no event sees a changed desktop.
  initialised = 1;
  shell.windowOpen = true;
  desktopDepth = windows.depth;
  desktopWidth = windows.width;
  active = 1;
  screenState = ScreenState::Play;
  struct Step {
    EventType event;
    ScreenState stateBefore;
    bool paused;
  };
  // Each step sets its own starting state. For example, Activated starting from Pause must keep
  // the music held, while Exposed starting from Play lets it go on.
  for (Step s : {Step{EventType::Exposed, ScreenState::Play, false},
                 Step{EventType::Deactivated, ScreenState::Play, true},
                 Step{EventType::Activated, ScreenState::Pause, true},
                 Step{EventType::Exposed, ScreenState::Play, false},
                 Step{EventType::Minimised, ScreenState::Menu, true},
                 Step{EventType::Restored, ScreenState::Menu, false}}) {
    screenState = s.stateBefore;
    handleEvent(platform::Event{s.event});
    EXPECT_EQ(audioState.musicPaused, s.paused) << static_cast<int>(s.event);
  }
  // Cleared so the open-window flag does not carry into later tests.
  shell.windowOpen = false;
}

// Uncovered while the game waits in the background, a window is drawn again at once; in full
// screen nothing else can cover it.
TEST_F(ShellTest, AnUncoveredWindowIsDrawnAgainAtOnce) {
  for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
    // A fresh video output for each mode, whose present count shows whether Exposed redrew the
    // window.
    ChoosyVideoOutput video;
    ASSERT_TRUE(videoInit());
    ASSERT_TRUE(videoSetMode(mode != 0));
    fullScreen = mode;
    initialised = 1;
    shell.windowOpen = true;
    active = 0;
    presentEnabled = 1;
    screenState = ScreenState::Pause;
    std::fill_n(backBuffer.pixels(), 640 * 480, 0x123456u);
    video.presents = 0;
    handleEvent(platform::Event{EventType::Exposed});
    // A windowed game presents exactly once; a full-screen one presents nothing.
    EXPECT_EQ(video.presents, mode == 0 ? 1 : 0) << "full screen " << int{mode};
    shell.windowOpen = false;
    initialised = 0;
  }
  // Puts back the headless video once the counting output is gone.
  installHeadlessVideo();
}

// Full screen hides the pointer only while the game has the focus.
TEST_F(ShellTest, ThePointerShowsWhenTheFullScreenGameLosesTheFocus) {
  initialised = 1;
  shell.windowOpen = true;
  fullScreen = 1;
  desktopDepth = windows.depth;
  desktopWidth = windows.width;
  struct Step {
    EventType event;
    bool hidden;
  };
  // Activated hides the pointer in full screen; Deactivated and Minimised both show it again.
  for (Step s : {Step{EventType::Activated, true}, Step{EventType::Deactivated, false},
                 Step{EventType::Activated, true}, Step{EventType::Minimised, false}}) {
    handleEvent(platform::Event{s.event});
    EXPECT_EQ(windows.cursorHidden, s.hidden) << static_cast<int>(s.event);
  }
  shell.windowOpen = false;
  fullScreen = 0;
}

TEST_F(ShellTest, LosingFocusDuringTheZoomIntoAGameEndsItPaused) {
  screenState = ScreenState::Transition;
  transitionTarget = ScreenState::Play;
  // Only a zoom heading into Play is redirected, so it lands in Pause; a zoom heading into Menu
  // keeps its target.
  handleEvent(platform::Event{EventType::Deactivated});
  EXPECT_EQ(transitionTarget, ScreenState::Pause);
  transitionTarget = ScreenState::Menu;
  handleEvent(platform::Event{EventType::Deactivated});
  EXPECT_EQ(transitionTarget, ScreenState::Menu);
}

INSTANTIATE_TEST_SUITE_P(Shell, DeactivationTest,
                         ::testing::Values(PauseCase{ScreenState::Play, ScreenState::Pause},
                                           PauseCase{ScreenState::Pause, ScreenState::Pause},
                                           PauseCase{ScreenState::Menu, ScreenState::Menu},
                                           PauseCase{ScreenState::EnterName,
                                                     ScreenState::EnterName}));

struct DesktopCase {
  const char* name;
  uint8_t fullScreen;
  int newDepth;
  int newWidth;
  bool expectBox;
  int32_t expectWidth;
};

class DesktopChangeTest : public ShellTest, public ::testing::WithParamInterface<DesktopCase> {};

TEST_P(DesktopChangeTest, ReactivationMeasuresTheDesktopAgainInAWindow) {
  const DesktopCase& c = GetParam();
  windows.closeAfterIdlePolls = 2;
  // The desktop changes only when Activated arrives, so start-up has already measured 32 bits and
  // 1280 wide.
  windows.queue(EventType::Activated, 0, [&] {
    fullScreen = c.fullScreen;
    windows.depth = c.newDepth;
    windows.width = c.newWidth;
  });
  EXPECT_EQ(runGame(), c.expectBox ? 1 : 0) << "a fatal end must say so in the exit code";
  EXPECT_EQ(!windows.errorBoxes.empty(), c.expectBox);
  if (c.expectBox) {
    EXPECT_EQ(windows.errorBoxes.front(), kPaletteText);
  }
  // Windowed reactivation stores the new width, 1024, while full screen keeps the 1280 measured at
  // start.
  EXPECT_EQ(desktopWidth, c.expectWidth);
  EXPECT_EQ(windows.windowsDestroyed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, DesktopChangeTest,
    ::testing::Values(DesktopCase{"WindowedToPalette", 0, 8, 1280, true, 1280},
                      DesktopCase{"WindowedNewWidth", 0, 32, 1024, false, 1024},
                      DesktopCase{"FullScreenIsNotChecked", 1, 8, 1024, false, 1280}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Closing the window at the name prompt still enters the result that qualified.
TEST_F(ShellTest, ClosingAtTheNamePromptEntersTheResult) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  for (Case c : {Case{"Ann", "Ann"}, Case{"", "Player"}}) {
    // Removing the saved table makes each pass start empty, so the new result has to land in row
    // 0.
    std::filesystem::remove_all(folder.root() / "Scores");
    windows.queue(EventType::Restored, 0, [&c] {
      screenState = ScreenState::EnterName;
      score = 5000;
      level = 3;
      resetNameEntry();
      // Characters are added straight to the name entry, without events, before the Close.
      for (const char* t = c.typed; *t != '\0'; ++t) nameEntryAddChar(static_cast<uint8_t>(*t));
    });
    windows.queue(EventType::Close);
    EXPECT_EQ(runGame(), 0);
    // Reloading from disk shows that closing the window wrote the result to the file, not only to
    // memory.
    loadHighScores();
    EXPECT_EQ(highScores[0].score, 5000) << c.stored;
    EXPECT_STREQ(highScores[0].name.data(), c.stored);
  }
}

// The name entry is filled through these events only in EnterName; other characters and other
// screens leave it alone.
TEST_F(ShellTest, TypedCharactersReachTheNameOnlyWhileEnteringIt) {
  resetNameEntry();
  const auto type = [](uint32_t character) {
    handleEvent(platform::Event{EventType::Character, character});
  };
  screenState = ScreenState::Menu;
  type('X');
  EXPECT_STREQ(nameBuffer.text.data(), "_");

  screenState = ScreenState::EnterName;
  // Trace: 'A', 'b', '~' and space are kept; 9, 127 and 0xE9 are dropped. The underscore always
  // follows the typed text.
  for (uint32_t character : {uint32_t{'A'}, uint32_t{'b'}, uint32_t{9}, uint32_t{127},
                             uint32_t{0xE9}, uint32_t{'~'}, uint32_t{' '}}) {
    type(character);
  }
  EXPECT_STREQ(nameBuffer.text.data(), "Ab~ _");
  // Code 8 removes the last character, here the space.
  type(8);
  EXPECT_STREQ(nameBuffer.text.data(), "Ab~_");
}

// The name box opens while the player may still hold a key from the game: its auto-repeat
// must not type. The first new press starts the typing, and from then on repeats count.
TEST_F(ShellTest, KeyHeldFromTheGameDoesNotTypeIntoTheName) {
  resetNameEntry();
  const auto type = [](uint32_t character, bool repeat) {
    handleEvent(platform::Event{EventType::Character, character, repeat});
  };
  screenState = ScreenState::Play;
  // Pressed in Play, so it types nothing; its repeats after the switch are the held key.
  type(' ', false);  // Space pressed for a fast fall
  screenState = ScreenState::EnterName;
  type(' ', true);
  type(' ', true);
  // Even a repeated backspace is ignored before the first new press.
  type(8, true);
  EXPECT_STREQ(nameBuffer.text.data(), "_");

  type('J', false);
  type('J', true);
  type('o', false);
  type(8, false);
  type(8, true);
  type('o', false);
  // Trace: J, the J repeat (J counts now), o, backspace, backspace repeat, o gives "J", "JJ",
  // "JJo", "JJ", "J", "Jo".
  EXPECT_STREQ(nameBuffer.text.data(), "Jo_");
  type(' ', true);
  EXPECT_STREQ(nameBuffer.text.data(), "Jo _");
}

}  // namespace
