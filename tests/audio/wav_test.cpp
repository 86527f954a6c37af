#include "audio/wav.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/wave_builder.h"

namespace {

struct WaveCase {
  const char* name;
  std::vector<uint8_t> image;
  bool accepted;
  bool formatFound;
  std::optional<std::vector<uint8_t>> data;  // the data the parse should point at
};

std::vector<uint8_t> bytes(std::initializer_list<uint8_t> list) {
  return list;
}

std::vector<WaveCase> waveCases() {
  const std::vector<uint8_t> pcm = {1, 2, 3, 4};
  std::vector<WaveCase> cases;
  cases.push_back(
      {"plain", buildWave({{"fmt ", pcmFormat(1, 22050, 8)}, {"data", pcm}}), true, true, pcm});
  cases.push_back({"list chunk skipped",
                   buildWave({{"LIST", bytes({'I', 'N', 'F', 'O', 0, 0})},
                              {"fmt ", pcmFormat(1, 22050, 8)},
                              {"data", pcm}}),
                   true, true, pcm});
  cases.push_back({"twelve byte fmt rejected",
                   buildWave({{"fmt ", pcmFormat(1, 22050, 8, 12)}, {"data", pcm}}), false, false,
                   std::nullopt});
  cases.push_back({"fourteen byte fmt kept",
                   buildWave({{"fmt ", pcmFormat(1, 22050, 8, 14)}, {"data", pcm}}), true, true,
                   pcm});
  // The 3-byte chunk is followed by one pad byte; reading the next id one byte early would see
  // "\0fmt" and miss the format.
  cases.push_back({"odd chunk padded",
                   buildWave({{"junk", bytes({9, 9, 9})},
                              {"fmt ", pcmFormat(1, 22050, 8)},
                              {"data", bytes({7, 7, 7})},
                              {"LIST", bytes({1})}}),
                   true, true, bytes({7, 7, 7})});
  cases.push_back({"riff size beyond the file",
                   buildWave({{"fmt ", pcmFormat(1, 22050, 8)}, {"data", pcm}}, 0xFFFFFFF0u), true,
                   true, pcm});
  cases.push_back(
      {"data cut short by the end of the file",
       buildWave({{"fmt ", pcmFormat(1, 22050, 8)}, {"data", pcm, 100000u}}, 0xFFFFFFF0u), true,
       true, pcm});
  {
    // Neither chunk found, and a few stray bytes after the last chunk that a careless walk
    // would take for a chunk header.
    std::vector<uint8_t> image = buildWave({{"LIST", bytes({1, 2})}}, 0xFFFFFFF0u);
    image.insert(image.end(), {'d', 'a', 't'});
    cases.push_back({"stray tail bytes", image, true, false, std::nullopt});
  }
  cases.push_back({"riff size ends before the data",
                   buildWave({{"fmt ", pcmFormat(1, 22050, 8)}, {"data", pcm}}, 4 + 8 + 16), true,
                   true, std::nullopt});
  cases.push_back(
      {"repeated short fmt ignored",
       buildWave(
           {{"fmt ", pcmFormat(1, 22050, 8)}, {"fmt ", pcmFormat(1, 22050, 8, 12)}, {"data", pcm}}),
       true, true, pcm});
  cases.push_back({"fmt cut short by the end of the file",
                   buildWave({{"fmt ", pcmFormat(1, 22050, 8, 10), 16u}}, 0xFFFFFFF0u), false,
                   false, std::nullopt});
  cases.push_back({"not riff", bytes({'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}), false,
                   false, std::nullopt});
  cases.push_back({"not wave", bytes({'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}), false,
                   false, std::nullopt});
  cases.push_back({"shorter than a header", bytes({'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W'}), false,
                   false, std::nullopt});
  return cases;
}

TEST(WaveParse, ChunkLayouts) {
  for (const WaveCase& c : waveCases()) {
    SCOPED_TRACE(c.name);
    // A heap copy of exactly the image's size, so a read past its end is caught by the sanitizer.
    const std::vector<uint8_t> image = c.image;
    WaveChunks chunks;
    EXPECT_EQ(parseWave(image.data(), image.size(), chunks), c.accepted);
    if (!c.accepted) continue;
    EXPECT_EQ(chunks.format != nullptr, c.formatFound);
    if (c.data) {
      ASSERT_NE(chunks.data, nullptr);
      EXPECT_EQ(std::vector<uint8_t>(chunks.data, chunks.data + chunks.dataSize), *c.data);
    } else {
      EXPECT_EQ(chunks.data, nullptr);
    }
  }
}

TEST(WaveParse, FormatFieldsWithAndWithoutBits) {
  const std::vector<uint8_t> full = pcmFormat(2, 44100, 16);
  const platform::WaveFormat stereo = readWaveFormat(full.data(), 16);
  EXPECT_EQ(stereo.formatTag, 1);
  EXPECT_EQ(stereo.channels, 2);
  EXPECT_EQ(stereo.samplesPerSecond, 44100u);
  EXPECT_EQ(stereo.blockAlign, 4);
  EXPECT_EQ(stereo.bitsPerSample, 16);

  const std::vector<uint8_t> old = pcmFormat(1, 11025, 8, 14);
  const platform::WaveFormat mono = readWaveFormat(old.data(), 14);
  EXPECT_EQ(mono.blockAlign, 1);
  EXPECT_EQ(mono.bitsPerSample, 0);
}

}  // namespace
