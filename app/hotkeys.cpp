#include "app/hotkeys.h"

#include <array>

#include "app/screen_state.h"
#include "app/startup.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "frontend/menu.h"
#include "game/back_stuff.h"
#include "gfx/video.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "persist/high_scores.h"
#include "persist/settings.h"

namespace {

void leaveForMenu() {
  if (screenState != ScreenState::Play && screenState != ScreenState::Pause &&
      screenState != ScreenState::HighScores) {
    return;
  }
  // Scattered while still in the old state, so the menu opens on a fresh spread of sprites.
  scatterBackStuff();
  latchHeldMenuKeys();
  presentEnabled = 0;
  switchState(ScreenState::Menu);
}

void confirmName() {
  if (screenState != ScreenState::EnterName) return;
  saveNewHighScore();
  screenState = ScreenState::HighScores;
}

struct Hotkey {
  uint8_t code;
  void (*action)();
};

// In the order one pass examines them; ESC comes first and is handled on its own.
constexpr std::array<Hotkey, 11> kHotkeys{{
    {KeyCode::P, togglePause},
    {KeyCode::Return, confirmName},
    {KeyCode::F1, [] { cycleAnimation(1); }},
    {KeyCode::F3, cycleDifficulty},
    {KeyCode::F4, toggleSound},
    {KeyCode::F5, [] { stepMusic(1); }},
    {KeyCode::F6, toggleDisplay},
    {KeyCode::F7, [] { stepSkin(1); }},
    {KeyCode::F8, showHighScores},
    {KeyCode::F9, openWebPage},
    {KeyCode::Pause, togglePause},
}};

std::array<uint8_t, kHotkeys.size()> hotkeyHeld{};

// Wraps an option into 0..last; a value read out of range from "Config.sav" comes back into
// range at its next step, whichever way it is stepped.
int8_t stepWrapped(int8_t value, uint8_t forward, int last) {
  int next = value + (forward ? 1 : -1);
  if (next < 0 || next > last) next = forward ? 0 : last;
  return static_cast<int8_t>(next);
}

}  // namespace

void pollHotkeys() {
  Keyboard::poll();
  if (Keyboard::isDown(KeyCode::Escape)) {
    // Holding ESC where it has no meaning shuts out every other hotkey until it is released.
    if (screenState == ScreenState::Menu || screenState == ScreenState::EnterName ||
        screenState == ScreenState::Transition) {
      return;
    }
    if (!escapeHeld) {
      escapeHeld = 1;
      leaveForMenu();
    }
  } else {
    escapeHeld = 0;
  }
  for (size_t i = 0; i < kHotkeys.size(); ++i) {
    if (!Keyboard::isDown(kHotkeys[i].code)) {
      hotkeyHeld[i] = 0;
    } else if (!hotkeyHeld[i]) {
      // Latched even when the state refuses the action, so a key held through a state change
      // does not fire once the state would allow it.
      hotkeyHeld[i] = 1;
      kHotkeys[i].action();
    }
  }
}

void resetHotkeyLatches() {
  hotkeyHeld.fill(0);
  escapeHeld = 0;
}

void togglePause() {
  Sound::play(ClickSound);
  if (screenState == ScreenState::Play) {
    screenState = ScreenState::Pause;
  } else if (screenState == ScreenState::Pause) {
    screenState = ScreenState::Play;
  }
}

void cycleAnimation(uint8_t forward) {
  animationMode = stepWrapped(animationMode, forward, AnimationDisabled);
}

void cycleDifficulty() {
  if (screenState != ScreenState::Menu && screenState != ScreenState::HighScores) return;
  difficulty = difficulty >= 3 ? 0 : static_cast<uint8_t>(difficulty + 1);
  if (screenState == ScreenState::HighScores) loadHighScores();
}

void toggleSound() {
  soundOn = soundOn == 0 ? 1 : 0;
}

void stepMusic(uint8_t forward) {
  if (musicOption == MusicNone) return;
  Music::next(forward != 0);
}

void stepMusicOption(uint8_t forward) {
  musicOption = stepWrapped(musicOption, forward, MusicNone);
  Music::optionChanged(musicOption, forward != 0);
}

void toggleDisplay() {
  setDisplayMode(fullScreen == 0 ? 1 : 0);
}

void stepSkin(uint8_t forward) {
  if (screenState != ScreenState::Menu) return;
  changeSkin(forward);
}

void showHighScores() {
  if (screenState != ScreenState::Menu) return;
  loadHighScores();
  switchState(ScreenState::HighScores);
}
