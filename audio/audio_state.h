#pragma once
#include <array>

#include "audio/sound.h"

// The effect mixer's and the playlist's values. Music that is not there or failed once is
// marked in Catalogues::musicAvailable.
struct AudioState {
  bool deviceReady = false;
  std::array<SoundEffect, 4> effects{};
  bool moduleLoaded = false;
  bool modulePlaying = false;
};

extern AudioState audioState;
