/*
 * Tests the menu's key handling through menuInput, one call per frame, driven by a scripted
 * keyboard. The covered pages are 0 (main), 1 (options) and 2 (controls). The tests cover cursor
 * wrap-around, arrows that act once per press, Escape stepping back a page, and the level,
 * difficulty and option steppers. They also cover key capture on the controls page. menuPage,
 * menuCursor, level and the settings are globals, so SetUp resets them before every test.
 */
#include "frontend/menu.h"

#include <gtest/gtest.h>

#include "app/hotkeys.h"
#include "core/shared_state.h"
#include "game/playfield.h"
#include "input/key_bindings.h"
#include "input/key_codes.h"
#include "persist/settings.h"
#include "support/case_name.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"

namespace {

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMenu();
    resetSettings();
    level = 1;
    screenState = ScreenState::Menu;
  }

  // One press and release, each seen by a pass of the menu.
  void tap(uint8_t code) {
    keyboard.press(code);
    menuInput();
    keyboard.release(code);
    menuInput();
  }

  void openPage(uint8_t page, int32_t cursor) {
    menuPage = page;
    menuCursor = cursor;
  }

  ScriptedKeyboard keyboard;
};

struct WrapCase {
  uint8_t page;
  int32_t from;
  uint8_t key;
  int32_t to;
};

TEST_F(MenuTest, SelectionWrapsOnEveryPage) {
  const WrapCase cases[] = {
      {0, 0, KeyCode::Up, 8},   {0, 8, KeyCode::Down, 0}, {0, 3, KeyCode::Down, 4},
      {1, 0, KeyCode::Up, 6},   {1, 6, KeyCode::Down, 0}, {2, 0, KeyCode::Up, 6},
      {2, 6, KeyCode::Down, 0}, {2, 4, KeyCode::Up, 3},   {0, 1, KeyCode::Up, 0},
      {1, 5, KeyCode::Down, 6},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << int(c.page) << " from " << c.from);
    openPage(c.page, c.from);
    tap(c.key);
    EXPECT_EQ(menuCursor, c.to);
    EXPECT_EQ(menuPage, c.page);
  }
}

TEST_F(MenuTest, HeldArrowMovesOneLineOnly) {
  keyboard.press(KeyCode::Down);
  // Five passes with Down held still move the cursor one line.
  for (int pass = 0; pass < 5; ++pass) menuInput();
  EXPECT_EQ(menuCursor, 1);
}

TEST_F(MenuTest, EscapeStepsBackAPageAndOnTheMainPageOnlySelectsExit) {
  struct Case {
    uint8_t page;
    int32_t cursor;
    uint8_t pageAfter;
    int32_t cursorAfter;
  } cases[] = {{0, 2, 0, 8}, {1, 4, 0, 0}, {2, 5, 1, 0}};
  for (const Case& c : cases) {
    openPage(c.page, c.cursor);
    tap(KeyCode::Escape);
    EXPECT_EQ(menuPage, c.pageAfter);
    EXPECT_EQ(menuCursor, c.cursorAfter);
  }
}

TEST_F(MenuTest, EscapeThatLeftAGameDoesNotAlsoActInTheMenu) {
  escapeHeld = 1;  // set by the hotkey that left the game
  openPage(1, 3);
  keyboard.press(KeyCode::Escape);
  menuInput();
  // The Escape that was already held does not act on this pass, so page and cursor stay put.
  EXPECT_EQ(menuPage, 1);
  EXPECT_EQ(menuCursor, 3);
}

TEST_F(MenuTest, StartingLevelStepsWithWrapAround) {
  struct Case {
    int8_t from;
    uint8_t key;
    int8_t to;
  } cases[] = {
      {1, KeyCode::Left, 10},  {10, KeyCode::Right, 1},  {5, KeyCode::Right, 6},
      {5, KeyCode::Left, 4},   {10, KeyCode::Return, 1}, {3, KeyCode::Return, 4},
      {9, KeyCode::Right, 10},
  };
  for (const Case& c : cases) {
    openPage(0, 1);
    level = c.from;
    tap(c.key);
    EXPECT_EQ(level, c.to) << "from " << int(c.from);
  }
}

// Left, Right and Return all step difficulty forward, wrapping from 3 to 0.
TEST_F(MenuTest, DifficultyNeverStepsBack) {
  openPage(0, 2);
  tap(KeyCode::Left);
  EXPECT_EQ(difficulty, 1);
  tap(KeyCode::Right);
  EXPECT_EQ(difficulty, 2);
  tap(KeyCode::Return);
  EXPECT_EQ(difficulty, 3);
  tap(KeyCode::Left);
  EXPECT_EQ(difficulty, 0);
}

TEST_F(MenuTest, PagesOpenAndCloseThroughTheirLinesOnTheirFirstLine) {
  struct Step {
    const char* line;
    int32_t cursor;
    uint8_t pageAfter;
  } steps[] = {{"Options...", 3, 1},
               {"Controls...", 5, 2},
               {"< Back to the options", 6, 1},
               {"< Back to the main page", 6, 0}};
  openPage(0, 0);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.line);
    menuCursor = step.cursor;
    tap(KeyCode::Return);
    EXPECT_EQ(menuPage, step.pageAfter);
    EXPECT_EQ(menuCursor, 0);
  }
}

TEST_F(MenuTest, OptionLinesStepBothWays) {
  // Animation modes wrap over 0 to 3 in both directions.
  openPage(1, 0);  // animation, from Full (2)
  tap(KeyCode::Right);
  EXPECT_EQ(animationMode, 3);
  tap(KeyCode::Right);
  EXPECT_EQ(animationMode, 0);
  tap(KeyCode::Left);
  EXPECT_EQ(animationMode, 3);
  menuCursor = 1;
  tap(KeyCode::Left);
  // Left and Return both flip the sound setting.
  EXPECT_EQ(soundOn, 0);
  tap(KeyCode::Return);
  EXPECT_EQ(soundOn, 1);
  menuCursor = 3;  // music option, from Next (1)
  tap(KeyCode::Right);
  EXPECT_EQ(musicOption, MusicNone);
  tap(KeyCode::Left);
  EXPECT_EQ(musicOption, MusicNext);
}

TEST(MusicOptionTest, StepsWrapBothWays) {
  struct Case {
    int8_t from;
    uint8_t forward;
    int8_t to;
  } cases[] = {
      {MusicLoop, 1, MusicNext},
      {MusicNext, 1, MusicNone},
      {MusicNone, 1, MusicLoop},
      {MusicLoop, 0, MusicNone},
      {MusicNone, 0, MusicNext},
      {MusicNext, 0, MusicLoop},
      // read out of range from the options file: back in range at the next step either way
      {7, 1, MusicLoop},
      {-3, 0, MusicNone},
  };
  for (const Case& c : cases) {
    musicOption = c.from;
    stepMusicOption(c.forward);
    EXPECT_EQ(musicOption, c.to) << "from " << int(c.from) << " forward " << int(c.forward);
  }
  // musicOption is global and this test has no fixture, so it is restored here.
  musicOption = MusicNext;
}

class ControlsPageTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    openPage(2, 5);  // "Drop: "
  }
  // RETURN on the selected row starts a capture; the press itself is still held afterwards.
  void startCapture() {
    keyboard.press(KeyCode::Return);
    menuInput();
  }
};

TEST_F(ControlsPageTest, CaptureWaitsForReturnToBeReleasedThenTakesTheLowestCodeHeld) {
  startCapture();
  // Return on a binding row sets capturing but leaves the binding unchanged.
  EXPECT_EQ(capturing, 1);
  // The row shows "_" meanwhile, but the binding stays until a key is taken: closing the game
  // now saves the old one.
  EXPECT_EQ(keyBindings[5], kDefaultKeyBindings[5]);
  keyboard.press(KeyCode::RightControl);
  menuInput();  // RETURN still held: nothing taken, not even the key beside it
  keyboard.release(KeyCode::Return);
  // Capture ignores all keys while Return, which started it, is still down.
  menuInput();  // this pass only learns that RETURN is up
  EXPECT_EQ(keyBindings[5], kDefaultKeyBindings[5]);
  keyboard.press(KeyCode::Up);
  menuInput();
  // With RightControl and Up both held, RightControl is taken, as the test name's lowest-code rule
  // says.
  EXPECT_EQ(keyBindings[5], KeyCode::RightControl);
  EXPECT_EQ(capturing, 0);
  EXPECT_EQ(menuCursor, 5);  // the capture ended the pass before the arrow was read
}

TEST_F(ControlsPageTest, EscapeCancelsTheCaptureKeepsTheBindingAndLeavesThePage) {
  startCapture();
  keyboard.release(KeyCode::Return);
  menuInput();
  keyboard.press(KeyCode::Escape);
  menuInput();
  // Escape in a capture cancels it and also leaves the controls page for the options page.
  EXPECT_EQ(menuPage, 1);
  EXPECT_EQ(keyBindings[5], kDefaultKeyBindings[5]);
  EXPECT_EQ(capturing, 0);
}

struct HeldKeyCase {
  const char* label;
  uint8_t key;
  int frames;
};

// gtest prints each parameter by its label.
void PrintTo(const HeldKeyCase& c, std::ostream* out) {
  *out << c.label;
}

class ControlsPageHeldKeys : public ControlsPageTest,
                             public ::testing::WithParamInterface<HeldKeyCase> {
 protected:
  // A real press: down for a number of frames, then up for a few.
  void hold(uint8_t code, int frames) {
    keyboard.press(code);
    for (int i = 0; i < frames; ++i) menuInput();
    keyboard.release(code);
    for (int i = 0; i < 3; ++i) menuInput();
  }
};

// Every key can be bound however long it is held, and the selection stays on the row.
TEST_P(ControlsPageHeldKeys, BindTheKeyAndStayOnTheRow) {
  const HeldKeyCase& c = GetParam();
  // Holding Return for several frames still starts only one capture.
  hold(KeyCode::Return, c.frames);
  ASSERT_EQ(capturing, 1);
  hold(c.key, c.frames);
  EXPECT_EQ(keyBindings[5], c.key);
  EXPECT_EQ(capturing, 0) << "the bound key started another capture";
  EXPECT_EQ(menuCursor, 5);
  EXPECT_EQ(menuPage, 2);
  // Only the selected row's binding is written.
  EXPECT_EQ(keyBindings[0], kDefaultKeyBindings[0]);
}

INSTANTIATE_TEST_SUITE_P(Presses, ControlsPageHeldKeys,
                         ::testing::Values(HeldKeyCase{"RETURN for 1 frame", KeyCode::Return, 1},
                                           HeldKeyCase{"RETURN for 3 frames", KeyCode::Return, 3},
                                           HeldKeyCase{"RETURN for 10 frames", KeyCode::Return, 10},
                                           HeldKeyCase{"UP for 3 frames", KeyCode::Up, 3},
                                           HeldKeyCase{"UP for 10 frames", KeyCode::Up, 10},
                                           HeldKeyCase{"DOWN for 1 frame", KeyCode::Down, 1},
                                           HeldKeyCase{"DOWN for 10 frames", KeyCode::Down, 10},
                                           HeldKeyCase{"right Control for 10 frames",
                                                       KeyCode::RightControl, 10}),
                         LabelName());

TEST_F(ControlsPageTest, KeysMayBeShared) {
  startCapture();
  keyboard.release(KeyCode::Return);
  menuInput();
  // Return, pressed again after capture began and Return was released, becomes the binding itself.
  tap(KeyCode::Return);
  EXPECT_EQ(keyBindings[5], KeyCode::Return);
  menuCursor = 0;
  startCapture();
  keyboard.release(KeyCode::Return);
  menuInput();
  tap(KeyCode::Return);
  EXPECT_EQ(keyBindings[0], KeyCode::Return);
  // Binding Return to row 0 leaves row 5's identical binding in place; no duplicate check clears
  // it.
  EXPECT_EQ(keyBindings[5], KeyCode::Return);
}

TEST_F(ControlsPageTest, SideArrowsDoNothingHere) {
  tap(KeyCode::Left);
  tap(KeyCode::Right);
  // The whole binding table is compared, so no row changed.
  EXPECT_EQ(keyBindings, kDefaultKeyBindings);
  EXPECT_EQ(menuCursor, 5);
  EXPECT_EQ(menuPage, 2);
}

}  // namespace
