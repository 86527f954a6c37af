#pragma once
#include <cstdint>

enum AnimationMode : int8_t {
  AnimationBkStuff = 0,
  AnimationBlox = 1,
  AnimationFull = 2,
  AnimationDisabled = 3
};
enum MusicOption : int8_t { MusicLoop = 0, MusicNext = 1, MusicNone = 2 };

// The player's options: changed in place by the menu and the hotkeys, saved in "Config.sav" at
// the end of the program. Values read from a file are kept as they are, even out of range. The
// display mode and the key bindings are options too; they live with their subsystems
// (Display::fullScreen, InputState::keyBindings).
struct Settings {
  int8_t animationMode = AnimationFull;  // 0 BkStuff, 1 Blox, 2 Full, 3 Disabled
  uint8_t configReserved = 0;
  uint8_t difficulty = 0;  // 0 Very Easy, 1 Easy, 2 Hard, 3 Very Hard
  uint8_t soundOn = 1;
  int8_t musicOption = MusicNext;  // 0 Loop, 1 Next, 2 None
};

extern Settings settings;

// "Very Easy" ... "Very Hard"; nullptr for a value above 3.
const char* difficultyName(uint8_t value);

// Every stored option (and the display flag and key bindings) back to its first-run value.
void resetSettings();

// The starting level, which is also the running game's level: 1 to 10 with wrap-around.
void stepStartingLevel(uint8_t up);
