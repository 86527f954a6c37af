// Which effect the player hears at which moment, observed at the mixer: the menu clicks only when
// a line is activated or its value changed, the pause keys click, a rotation, a landing and a
// removal each start their own effect.
#include <gtest/gtest.h>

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
#include "support/recording_audio.h"
#include "support/rules_fixture.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"
#include "support/wave_builder.h"

namespace {

class SoundMoments : public ::testing::Test {
 protected:
  void SetUp() override {
    Sound::close();
    resetSettings();
    resetMenu();
    resetHotkeyLatches();
    ASSERT_TRUE(Sound::openDevice());
    const std::vector<uint8_t> wave = squareWave(2000);
    for (int effect = FellSound; effect <= ClickSound; ++effect) {
      ASSERT_TRUE(Sound::createEffect(effect, wave.data(), wave.size()));
    }
    sounds_ = collectSounds();
  }
  void TearDown() override { Sound::close(); }

  // The sound ids of the four effects, in effect order, as the mixer got them.
  std::vector<platform::SoundId> collectSounds() {
    std::vector<platform::SoundId> ids;
    for (int effect = FellSound; effect <= ClickSound; ++effect) {
      audio.plays.clear();
      Sound::play(effect);
      ids.push_back(audio.plays.empty() ? 0 : audio.plays.back().sound);
      audio.finishAll();
    }
    audio.plays.clear();
    return ids;
  }

  // The effects heard since the last call, by index.
  std::vector<int> heard() {
    std::vector<int> effects;
    for (const RecordingAudio::Play& play : audio.plays) {
      for (int effect = FellSound; effect <= ClickSound; ++effect) {
        if (sounds_[static_cast<size_t>(effect)] == play.sound) effects.push_back(effect);
      }
    }
    audio.plays.clear();
    audio.finishAll();
    return effects;
  }

  RecordingAudio audio;
  ScriptedKeyboard keyboard;
  std::vector<platform::SoundId> sounds_;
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

TEST_F(SoundMoments, RotationLandingAndRemovalEachSoundOnce) {
  FakeClock clock;
  resetGameRules();
  resetSettings();
  // Two of colour 1 at the floor of column 0; a left rotation puts the third at the bottom of
  // the figure, which then brings it down on top of them.
  placeCells({{0, 17, 1}, {0, 16, 1}});
  putFigure(0, 12);
  figure.colours = {1, 2, 3};
  clock.advance(1000);

  keyboard.press(keyBindings[2]);
  playInput();
  keyboard.releaseAll();
  EXPECT_EQ(heard(), std::vector<int>{RotateSound});

  // Dropped: one row per gravity step until it lands.
  keyboard.press(keyBindings[5]);
  std::vector<int> effects;
  for (int frame = 0; frame < 40 && effects.empty(); ++frame) {
    clock.advance(61);
    playInput();
    gravityStep();
    effects = heard();
  }
  keyboard.releaseAll();
  EXPECT_EQ(effects, (std::vector<int>{FellSound, CrushSound}));
}

}  // namespace
