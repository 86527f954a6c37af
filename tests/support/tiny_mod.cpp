#include "support/tiny_mod.h"

#include <cstring>

std::vector<uint8_t> tinyMod() {
  std::vector<uint8_t> out(20 + 31 * 30 + 2 + 128 + 4 + 1024 + 32, 0);
  std::memcpy(out.data(), "tiny protracker", 15);
  // Sample 1: 32 bytes (16 words), full volume, looped over all of it.
  uint8_t* sample = out.data() + 20;
  std::memcpy(sample, "square", 6);
  sample[23] = 16;  // length in words, big-endian
  sample[25] = 64;  // volume
  sample[29] = 16;  // loop length in words
  uint8_t* song = out.data() + 20 + 31 * 30;
  song[0] = 1;    // one position
  song[1] = 127;  // the usual restart byte
  std::memcpy(song + 2 + 128, "M.K.", 4);
  // Pattern 0, row 0, channel 0: sample 1 at period 428 (C-2).
  uint8_t* note = song + 2 + 128 + 4;
  note[0] = 0x01;
  note[1] = 0xAC;
  note[2] = 0x10;
  uint8_t* data = note + 1024;
  for (int i = 0; i < 32; ++i) data[i] = i < 16 ? 0x60 : 0xA0;
  return out;
}
