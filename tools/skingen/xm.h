#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers.h"

// A FastTracker 2 extended module as we write it: linear frequencies, one sample per instrument.
constexpr uint8_t kNoteOff = 97;

struct XmCell {
  uint8_t note = 0;  // 1 = C-0 ... 96 = B-7, kNoteOff releases
  uint8_t instrument = 0;
  uint8_t volume = 0;  // volume column: 0x10 + 0..64 sets the volume
  uint8_t effect = 0;
  uint8_t param = 0;
};

struct XmPattern {
  int rows = 64;
  std::vector<XmCell> cells;  // rows x channels, row by row
};

struct XmSample {
  std::vector<int16_t> data;
  uint32_t loopStart = 0;  // in samples
  uint32_t loopLength = 0;
  uint8_t volume = 64;
  int8_t finetune = 0;
  uint8_t panning = 128;
  int8_t relativeNote = 0;
};

struct XmInstrument {
  std::string name;
  XmSample sample;
  std::vector<std::pair<uint16_t, uint16_t>> envelope;  // (tick, 0..64); empty for none
  int sustainPoint = -1;
  uint16_t fadeout = 0;
};

struct XmModule {
  std::string name;
  int channels = 8;
  int speed = 6;  // ticks per row
  int bpm = 125;
  int restart = 0;
  std::vector<uint8_t> orders;
  std::vector<XmPattern> patterns;
  std::vector<XmInstrument> instruments;
};

Bytes encodeXm(const XmModule& module);
