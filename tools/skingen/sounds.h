#pragma once
#include <vector>

#include "theme.h"
#include "writers.h"

constexpr int kEffectRate = 44100;

// The four effects of a skin, as WAV files, in the timbre of the skin.
Bytes makeClick(SoundFlavour flavour);
Bytes makeRotate(SoundFlavour flavour);
Bytes makeFell(SoundFlavour flavour);
Bytes makeCrush(SoundFlavour flavour);
