#include "persist/settings.h"

#include "game/playfield.h"
#include "gfx/video.h"
#include "input/key_bindings.h"

int8_t animationMode = AnimationFull;
uint8_t configReserved = 0;
uint8_t difficulty = 0;
uint8_t soundOn = 1;
int8_t musicOption = MusicNext;

const char* difficultyName(uint8_t value) {
  static const char* const names[] = {"Very Easy", "Easy", "Hard", "Very Hard"};
  return value < 4 ? names[value] : nullptr;
}

void resetSettings() {
  animationMode = AnimationFull;
  configReserved = 0;
  difficulty = 0;
  soundOn = 1;
  musicOption = MusicNext;
  fullScreen = 1;
  keyBindings = kDefaultKeyBindings;
}

void stepStartingLevel(uint8_t up) {
  // Worked in int so a level pushed past the int8 range by a long game cannot overflow here.
  int next = level + (up ? 1 : -1);
  if (next > 10) next = 1;
  if (next < 1) next = 10;
  level = static_cast<int8_t>(next);
}
