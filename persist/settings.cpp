#include "persist/settings.h"

#include "core/shared_state.h"
#include "core/state_records.h"
#include "gfx/video.h"
#include "input/input_state.h"

Settings settings;

namespace {
RegisteredRecord<Settings> registration{settings};
}  // namespace

const char* difficultyName(uint8_t value) {
  static const char* const names[] = {"Very Easy", "Easy", "Hard", "Very Hard"};
  return value < 4 ? names[value] : nullptr;
}

void resetSettings() {
  settings = Settings{};
  display.fullScreen = 1;
  inputState.keyBindings = kDefaultKeyBindings;
}

void stepStartingLevel(uint8_t up) {
  // Worked in int so a level pushed past the int8 range by a long game cannot overflow here.
  int next = shared.level + (up ? 1 : -1);
  if (next > 10) next = 1;
  if (next < 1) next = 10;
  shared.level = static_cast<int8_t>(next);
}
