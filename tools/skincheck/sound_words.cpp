/*
 * Turns a parsed WAVE header into words a skin maker can act on. describeWaveFormat names the
 * encoding, the channels and the rate, and soundConversion applies the same format-tag rule to say
 * what the mixer changes about a sound, or returns an empty string when there is nothing to
 * report.
 */
#include "sound_words.h"

namespace {

std::string encoding(const WaveFormat& format) {
  // A tag of 0xFFFE means the real format is held in subFormat; after that, 1 is integer PCM, 3 is
  // float, and every other tag is reported only by its number.
  const uint16_t tag = format.formatTag == 0xFFFE ? format.subFormat : format.formatTag;
  const std::string bits = std::to_string(format.bitsPerSample) + "-bit ";
  if (tag == 1) return bits + "PCM";
  if (tag == 3) return bits + "float";
  return "compressed (format " + std::to_string(tag) + ")";
}

std::string channels(uint16_t count) {
  if (count == 1) return "mono";
  if (count == 2) return "stereo";
  return std::to_string(count) + " channels";
}

}  // namespace

std::string describeWaveFormat(const WaveFormat& format) {
  return encoding(format) + ", " + channels(format.channels) + ", " +
         std::to_string(format.samplesPerSecond) + " Hz";
}

std::string soundConversion(const WaveFormat& format, uint32_t dataSize) {
  // The mixer plays 16-bit samples: anything finer is cut down to them.
  const uint16_t tag = format.formatTag == 0xFFFE ? format.subFormat : format.formatTag;
  if (tag == 3 || format.bitsPerSample > 16) {
    return "is " + describeWaveFormat(format) +
           "; the game cuts it down to 16-bit samples, so store it as 16-bit PCM to hear exactly "
           "what you made";
  }
  // For example, 16-bit stereo has a blockAlign of 4, so 1002 data bytes leave 2 over. A
  // blockAlign of 0 skips this test, which keeps the modulo from dividing by zero.
  if (format.blockAlign != 0 && dataSize % format.blockAlign != 0) {
    return "ends in " + std::to_string(dataSize % format.blockAlign) +
           " bytes short of a whole sample, which the game drops: the file is cut off or damaged";
  }
  return {};
}
