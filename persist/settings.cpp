#include "persist/settings.h"

int8_t animationMode = AnimationFull;
uint8_t configReserved = 0;
uint8_t difficulty = 0;
uint8_t soundOn = 1;
int8_t musicOption = MusicNext;

const char* difficultyName(uint8_t value) {
  static const char* const names[] = {"Very Easy", "Easy", "Hard", "Very Hard"};
  return value < 4 ? names[value] : nullptr;
}
