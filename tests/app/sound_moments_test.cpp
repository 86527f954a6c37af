// Which effect the player hears at which moment, observed at the mixer: the menu clicks only when
// a line is activated or its value changed, the pause keys click, a rotation, a landing and a
// removal each start their own effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/hotkeys.h"
#include "app/screen_state.h"
#include "audio/sound.h"
#include "frontend/menu.h"
#include "game/control.h"
#include "game/playfield.h"
#include "input/key_bindings.h"
#include "input/key_codes.h"
#include "persist/settings.h"
#include "support/fake_clock.h"
#include "support/heard_effects.h"
#include "support/rules_fixture.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"

namespace {

class SoundMoments : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSettings();
    resetMenu();
    resetHotkeyLatches();
    ASSERT_TRUE(ears.ready());
  }

  std::vector<int> heard() { return ears.take(); }

  HeardEffects ears;
  ScriptedKeyboard keyboard;
};

struct MenuKeyCase {
  const char* name;
  uint8_t page;
  int32_t cursor;
  uint8_t key;
  bool clicks;
};

TEST_F(SoundMoments, MenuClicksOnlyWhenALineActsOrItsValueChanges) {
  const MenuKeyCase cases[] = {
      {"moving the selection down", 0, 0, KeyCode::Down, false},
      {"moving the selection up", 1, 3, KeyCode::Up, false},
      {"level by RETURN", 0, 1, KeyCode::Return, true},
      {"level by LEFT", 0, 1, KeyCode::Left, false},
      {"level by RIGHT", 0, 1, KeyCode::Right, false},
      {"difficulty by LEFT", 0, 2, KeyCode::Left, true},
      {"skin by RIGHT", 0, 4, KeyCode::Right, true},
      {"opening the options", 0, 3, KeyCode::Return, true},
      {"ESC on the main page", 0, 3, KeyCode::Escape, false},
      {"LEFT on a line without a value", 0, 3, KeyCode::Left, false},
      {"animation by RIGHT", 1, 0, KeyCode::Right, true},
      {"sound switched off by LEFT", 1, 1, KeyCode::Left, true},
      {"music option by LEFT", 1, 3, KeyCode::Left, true},
      {"LEFT on the controls line", 1, 5, KeyCode::Left, false},
      {"a binding row by RETURN", 2, 4, KeyCode::Return, true},
      {"LEFT on the controls page", 2, 4, KeyCode::Left, false},
  };
  screenState = ScreenState::Menu;
  for (const MenuKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    resetMenu();
    resetSettings();
    menuPage = c.page;
    menuCursor = c.cursor;
    keyboard.press(c.key);
    menuInput();
    keyboard.releaseAll();
    menuInput();
    EXPECT_EQ(heard(), c.clicks ? std::vector<int>{ClickSound} : std::vector<int>{});
  }
  capturing = 0;
}

TEST_F(SoundMoments, PauseKeysClickInEveryState) {
  for (ScreenState state : {ScreenState::Menu, ScreenState::Play, ScreenState::Pause}) {
    screenState = state;
    for (uint8_t key : {KeyCode::P, KeyCode::Pause}) {
      keyboard.press(key);
      pollHotkeys();
      keyboard.releaseAll();
      pollHotkeys();
      EXPECT_EQ(heard(), std::vector<int>{ClickSound});
    }
  }
}

TEST_F(SoundMoments, RotationSoundsOnce) {
  FakeClock clock;
  resetGameRules();
  resetSettings();
  putFigure(4, 12);
  clock.advance(1000);
  keyboard.press(keyBindings[2]);
  playInput();
  keyboard.releaseAll();
  EXPECT_EQ(heard(), std::vector<int>{RotateSound});
}

struct LandingCase {
  const char* label;
  std::vector<PlacedCell> cells;
  std::array<CellValue, 3> colours;
  // Heard from the landing until the field is still again.
  std::vector<int> effects;
};

// A landing sounds once; each round of removal (the landing's own runs, then every chain the
// falling cells make) adds one crush, whatever its number of runs.
TEST_F(SoundMoments, LandingsAndRemovalsEachSoundOnce) {
  const LandingCase cases[] = {
      {"no run", {{0, 17, 1}, {0, 16, 2}}, {3, 4, 5}, {FellSound}},
      {"one run", {{0, 17, 1}, {0, 16, 1}}, {2, 3, 1}, {FellSound, CrushSound}},
      // The figure's lowest cell ends a column and a row at once.
      {"two runs at once",
       {{0, 17, 1},
        {0, 16, 1},
        {1, 17, 4},
        {1, 16, 6},
        {1, 15, 1},
        {2, 17, 6},
        {2, 16, 4},
        {2, 15, 1}},
       {3, 2, 1},
       {FellSound, CrushSound}},
      // The column of 2s goes; the figure's 5 then falls between the two on the floor.
      {"a chain",
       {{0, 17, 2}, {0, 16, 2}, {1, 17, 5}, {2, 17, 5}},
       {7, 5, 2},
       {FellSound, CrushSound, CrushSound}},
  };
  for (const LandingCase& c : cases) {
    SCOPED_TRACE(c.label);
    FakeClock clock;
    resetGameRules();
    resetSettings();
    for (const PlacedCell& cell : c.cells) placeCells({cell});
    putFigure(0, 5);
    figure.colours = c.colours;
    playControl.lastGravityTick = clock.now();
    std::vector<int> effects;
    for (int frame = 0; frame < 600; ++frame) {
      clock.advance(61);
      gravityStep();
      removalStep();
      for (int effect : heard()) effects.push_back(effect);
      // Behind the name box the field settles without another figure landing.
      if (!effects.empty()) screenState = ScreenState::EnterName;
    }
    EXPECT_EQ(effects, c.effects);
  }
}

}  // namespace
