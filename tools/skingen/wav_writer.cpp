/*
 * Writes float samples as a mono 16-bit PCM WAVE: a 44-byte RIFF header, written with putU16 and
 * putU32, followed by one 16-bit value per sample.
 */
#include <algorithm>
#include <cmath>

#include "writers.h"

Bytes encodeWav(const std::vector<float>& samples, int sampleRate) {
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  Bytes out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after its own field: the remaining 36 header bytes plus the
  // data.
  putU32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putU32(out, 16);
  putU16(out, 1);  // PCM
  putU16(out, 1);  // mono
  putU32(out, static_cast<uint32_t>(sampleRate));
  // The byte rate is the sample rate times 2 bytes per frame.
  putU32(out, static_cast<uint32_t>(sampleRate) * 2);
  putU16(out, 2);
  putU16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  putU32(out, dataBytes);
  for (float s : samples) {
    // Clamping and then scaling by 32767 maps −1 to −32767. For example, 0.5 rounds to 16384.
    long v = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
    putU16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
  }
  return out;
}
