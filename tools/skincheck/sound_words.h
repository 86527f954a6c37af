#pragma once
#include <string>

#include "audio/wav.h"

// "12-bit PCM, mono, 22050 Hz", as a skin maker's sound editor would say it.
std::string describeWaveFormat(const WaveFormat& format);
// What the mixer changes of a sound it takes: empty when it only resamples it.
std::string soundConversion(const WaveFormat& format, uint32_t dataSize);
