#include "app/hotkeys.h"

#include <array>

#include "app/screen_state.h"
#include "app/shell.h"
#include "app/startup.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "core/shared_state.h"
#include "frontend/menu.h"
#include "game/back_stuff.h"
#include "gfx/video.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "persist/high_scores.h"
#include "persist/name_entry.h"
#include "persist/settings.h"

namespace {

constexpr const char* kCloseName = "Player";

void leaveForMenu() {
  const ScreenState state = shared.screenState;
  if (state != ScreenState::Play && state != ScreenState::Pause &&
      state != ScreenState::HighScores) {
    return;
  }
  // Scattered while still in the old state, so the menu opens on a fresh spread of sprites.
  scatterBackStuff();
  latchHeldMenuKeys();
  shared.presentEnabled = 0;
  switchState(ScreenState::Menu);
}

void confirmName() {
  if (shared.screenState != ScreenState::EnterName) return;
  saveNewHighScore();
  shared.screenState = ScreenState::HighScores;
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

static_assert(kHotkeys.size() == kHotkeyCount);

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
    const ScreenState state = shared.screenState;
    if (state == ScreenState::Menu || state == ScreenState::EnterName ||
        state == ScreenState::Transition) {
      return;
    }
    if (!menu.escapeHeld) {
      menu.escapeHeld = 1;
      leaveForMenu();
    }
  } else {
    menu.escapeHeld = 0;
  }
  std::array<uint8_t, kHotkeyCount>& hotkeyHeld = shell.hotkeyHeld;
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
  shell.hotkeyHeld.fill(0);
  menu.escapeHeld = 0;
}

void togglePause() {
  Sound::play(ClickSound);
  ScreenState& state = shared.screenState;
  if (state == ScreenState::Play) {
    state = ScreenState::Pause;
  } else if (state == ScreenState::Pause) {
    state = ScreenState::Play;
  }
}

void cycleAnimation(uint8_t forward) {
  settings.animationMode = stepWrapped(settings.animationMode, forward, AnimationDisabled);
}

void cycleDifficulty() {
  const ScreenState state = shared.screenState;
  if (state != ScreenState::Menu && state != ScreenState::HighScores) return;
  uint8_t& difficulty = settings.difficulty;
  difficulty = difficulty >= 3 ? 0 : static_cast<uint8_t>(difficulty + 1);
  if (state == ScreenState::HighScores) loadHighScores();
}

void toggleSound() {
  settings.soundOn = settings.soundOn == 0 ? 1 : 0;
}

void stepMusic(uint8_t forward) {
  if (settings.musicOption == MusicNone) return;
  Music::next(forward != 0);
}

void stepMusicOption(uint8_t forward) {
  settings.musicOption = stepWrapped(settings.musicOption, forward, MusicNone);
  Music::optionChanged(settings.musicOption, forward != 0);
}

void toggleDisplay() {
  setDisplayMode(display.fullScreen == 0 ? 1 : 0);
}

void stepSkin(uint8_t forward) {
  if (shared.screenState != ScreenState::Menu) return;
  changeSkin(forward);
}

void showHighScores() {
  if (shared.screenState != ScreenState::Menu) return;
  loadHighScores();
  switchState(ScreenState::HighScores);
}

void enterNameOnClose() {
  if (shared.screenState != ScreenState::EnterName) return;
  // The buffer always ends in its cursor; a length of 1 is the cursor alone.
  if (scoreTables.nameBuffer.length <= 1) {
    for (const char* c = kCloseName; *c != '\0'; ++c) nameEntryAddChar(static_cast<uint8_t>(*c));
  }
  confirmName();
}
