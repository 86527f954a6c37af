/*
 * Tests the wave reader in three layers. parseWave walks a RIFF image's chunks and sets pointers
 * to the fmt body and the data bytes. readWaveFormat decodes a fmt body of a given length.
 * mixableFormat maps the decoded fields to a platform PCM format or rejects them. The table cases,
 * built with buildWave, pcmFormat and extensibleFormat, cover chunk padding, truncated chunks,
 * RIFF sizes that disagree with the file, repeated chunks, and the sample layouts the conversion
 * accepts or refuses.
 */
#include "audio/wav.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/wave_builder.h"

namespace {

// accepted is parseWave's return value; formatFound and data are checked only for accepted images,
// and a data of nullopt means the data pointer must stay null.
struct WaveCase {
  const char* name;
  std::vector<uint8_t> image;
  bool accepted;
  bool formatFound;
  std::optional<std::vector<uint8_t>> data;  // the data the parse should point at
};

// Turns a brace list into a vector, so a literal byte list can serve as a chunk body, a whole
// image or an expected data block.
std::vector<uint8_t> bytes(std::initializer_list<uint8_t> list) {
  return list;
}

std::vector<WaveCase> waveCases() {
  // The same four bytes serve as the data chunk body and as the data the parse should point at.
  const std::vector<uint8_t> pcm = {1, 2, 3, 4};
  std::vector<WaveCase> cases;
  cases.push_back(
      {"plain", buildWave({{"fmt ", pcmFormat(1, 22050, 8)}, {"data", pcm}}), true, true, pcm});
  // The LIST chunk ahead of fmt must be stepped over by its size, not rejected.
  cases.push_back({"list chunk skipped",
                   buildWave({{"LIST", bytes({'I', 'N', 'F', 'O', 0, 0})},
                              {"fmt ", pcmFormat(1, 22050, 8)},
                              {"data", pcm}}),
                   true, true, pcm});
  // A fmt body under 14 bytes makes the whole parse fail, not just leave the format unset.
  cases.push_back({"twelve byte fmt rejected",
                   buildWave({{"fmt ", pcmFormat(1, 22050, 8, 12)}, {"data", pcm}}), false, false,
                   std::nullopt});
  // Fourteen bytes is enough: this form has no bits-per-sample field, which readWaveFormat then
  // reports as 0.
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
  // The second buildWave argument is written as the RIFF size; here it lies far past the file, so
  // the walk must stop at the real end instead.
  cases.push_back({"riff size beyond the file",
                   buildWave({{"fmt ", pcmFormat(1, 22050, 8)}, {"data", pcm}}, 0xFFFFFFF0u), true,
                   true, pcm});
  // The data header claims 100000 bytes but only four follow, so the data is clipped to the four
  // present.
  cases.push_back(
      {"data cut short by the end of the file",
       buildWave({{"fmt ", pcmFormat(1, 22050, 8)}, {"data", pcm, 100000u}}, 0xFFFFFFF0u), true,
       true, pcm});
  {
    // Neither chunk found, and a few stray bytes after the last chunk that a careless walk
    // would take for a chunk header.
    std::vector<uint8_t> image = buildWave({{"LIST", bytes({1, 2})}}, 0xFFFFFFF0u);
    // Three stray bytes are fewer than an 8-byte chunk header and must not be read as one.
    image.insert(image.end(), {'d', 'a', 't'});
    // The image is still accepted, with neither a format nor a data pointer.
    cases.push_back({"stray tail bytes", image, true, false, std::nullopt});
  }
  // A RIFF size of 28 covers "WAVE" (4), the fmt header (8) and its body (16), so the data chunk
  // lies outside the RIFF and is not reported.
  cases.push_back({"riff size ends before the data",
                   buildWave({{"fmt ", pcmFormat(1, 22050, 8)}, {"data", pcm}}, 4 + 8 + 16), true,
                   true, std::nullopt});
  // The first fmt is kept, and the later 12-byte one is skipped instead of failing the parse.
  cases.push_back(
      {"repeated short fmt ignored",
       buildWave(
           {{"fmt ", pcmFormat(1, 22050, 8)}, {"fmt ", pcmFormat(1, 22050, 8, 12)}, {"data", pcm}}),
       true, true, pcm});
  // The fmt header declares 16 bytes but only 10 are in the file, so the chunk is rejected.
  cases.push_back({"fmt cut short by the end of the file",
                   buildWave({{"fmt ", pcmFormat(1, 22050, 8, 10), 16u}}, 0xFFFFFFF0u), false,
                   false, std::nullopt});
  cases.push_back({"not riff", bytes({'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}), false,
                   false, std::nullopt});
  cases.push_back({"not wave", bytes({'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}), false,
                   false, std::nullopt});
  // Nine bytes are too few for the 12-byte RIFF/WAVE header.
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
    // The outputs of a rejected parse are not examined.
    if (!c.accepted) continue;
    EXPECT_EQ(chunks.format != nullptr, c.formatFound);
    if (c.data) {
      ASSERT_NE(chunks.data, nullptr);
      // The chunk is compared by content over dataSize bytes, not by pointer.
      EXPECT_EQ(std::vector<uint8_t>(chunks.data, chunks.data + chunks.dataSize), *c.data);
    } else {
      EXPECT_EQ(chunks.data, nullptr);
    }
  }
}

TEST(WaveParse, FormatFieldsWithAndWithoutBits) {
  const std::vector<uint8_t> full = pcmFormat(2, 44100, 16);
  const WaveFormat stereo = readWaveFormat(full.data(), 16);
  EXPECT_EQ(stereo.formatTag, 1);
  EXPECT_EQ(stereo.channels, 2);
  EXPECT_EQ(stereo.samplesPerSecond, 44100u);
  // Block alignment 4 is 2 channels times 16 bits over 8.
  EXPECT_EQ(stereo.blockAlign, 4);
  EXPECT_EQ(stereo.bitsPerSample, 16);

  const std::vector<uint8_t> old = pcmFormat(1, 11025, 8, 14);
  const WaveFormat mono = readWaveFormat(old.data(), 14);
  EXPECT_EQ(mono.blockAlign, 1);
  // The 14-byte form ends before bits per sample, so the field reads as 0.
  EXPECT_EQ(mono.bitsPerSample, 0);

  // A 40-byte extensible body reports the 0xFFFE tag and carries validBits and subFormat beyond
  // the plain fields.
  const std::vector<uint8_t> extensible = extensibleFormat(3, 2, 48000, 32, 32);
  const WaveFormat wide = readWaveFormat(extensible.data(), 40);
  EXPECT_EQ(wide.formatTag, 0xFFFE);
  EXPECT_EQ(wide.validBits, 32);
  EXPECT_EQ(wide.subFormat, 3);
  // Cut to its plain part, the chunk says nothing about the sub-format.
  EXPECT_EQ(readWaveFormat(extensible.data(), 39).subFormat, 0);
}

// An expected value of nullopt means mixableFormat must reject the format.
struct MixCase {
  const char* name;
  std::vector<uint8_t> body;
  std::optional<platform::PcmFormat> expected;
};

std::vector<MixCase> mixCases() {
  using platform::SampleType;
  std::vector<uint8_t> wrongBlock = pcmFormat(2, 22050, 16);
  // Byte 12 of a fmt body is the low byte of the block alignment; 2 disagrees with the 4 that 2
  // channels of 16 bits need.
  wrongBlock[12] = 2;
  // With no bits field, the sample size comes from the block: 4 bytes over 2 channels gives 2
  // bytes, so S16.
  std::vector<uint8_t> oldStereo16 = pcmFormat(2, 11025, 16, 14);
  // Rates from 4000 to 192000 inclusive pass, 1 or 2 channels pass, and 24 valid bits in a 32-bit
  // container map to S32.
  return {
      {"8-bit", pcmFormat(1, 22050, 8), platform::PcmFormat{SampleType::U8, 1, 22050}},
      {"16-bit stereo", pcmFormat(2, 44100, 16), platform::PcmFormat{SampleType::S16, 2, 44100}},
      {"24-bit", pcmFormat(1, 48000, 24), platform::PcmFormat{SampleType::S24, 1, 48000}},
      {"32-bit", pcmFormat(2, 96000, 32), platform::PcmFormat{SampleType::S32, 2, 96000}},
      {"float", plainFormat(3, 2, 44100, 32), platform::PcmFormat{SampleType::F32, 2, 44100}},
      {"14-byte form takes the block size", oldStereo16,
       platform::PcmFormat{SampleType::S16, 2, 11025}},
      {"extensible 24 in 32", extensibleFormat(1, 2, 48000, 32, 24),
       platform::PcmFormat{SampleType::S32, 2, 48000}},
      {"extensible 24", extensibleFormat(1, 1, 44100, 24, 24),
       platform::PcmFormat{SampleType::S24, 1, 44100}},
      {"extensible float", extensibleFormat(3, 2, 44100, 32, 32),
       platform::PcmFormat{SampleType::F32, 2, 44100}},
      {"lowest rate", pcmFormat(1, 4000, 8), platform::PcmFormat{SampleType::U8, 1, 4000}},
      {"highest rate", pcmFormat(1, 192000, 8), platform::PcmFormat{SampleType::U8, 1, 192000}},
      {"rate below the bounds", pcmFormat(1, 3999, 8), std::nullopt},
      {"rate above the bounds", pcmFormat(1, 192001, 8), std::nullopt},
      // The fuzzer's float sound: a rate that makes the resampler's sizes overflow.
      {"rate of four million", plainFormat(3, 2, 4194302, 32), std::nullopt},
      {"no channels", pcmFormat(0, 22050, 8), std::nullopt},
      {"three channels", pcmFormat(3, 22050, 16), std::nullopt},
      {"12-bit", pcmFormat(1, 22050, 12), std::nullopt},
      {"64-bit float", plainFormat(3, 1, 22050, 64), std::nullopt},
      {"16-bit float", plainFormat(3, 1, 22050, 16), std::nullopt},
      {"ADPCM", plainFormat(2, 1, 22050, 4), std::nullopt},
      {"block size that disagrees", wrongBlock, std::nullopt},
      {"extensible with a foreign GUID", extensibleFormat(1, 2, 44100, 16, 16, false),
       std::nullopt},
      {"extensible with more valid bits than stored", extensibleFormat(1, 2, 44100, 16, 24),
       std::nullopt},
      {"extensible of ADPCM", extensibleFormat(2, 1, 44100, 16, 16), std::nullopt},
  };
}

TEST(WaveParse, OnlyFormatsTheConversionHandlesAreMixable) {
  for (const MixCase& c : mixCases()) {
    SCOPED_TRACE(c.name);
    const std::optional<platform::PcmFormat> format =
        mixableFormat(readWaveFormat(c.body.data(), static_cast<uint32_t>(c.body.size())));
    ASSERT_EQ(format.has_value(), c.expected.has_value());
    if (!format) continue;
    EXPECT_EQ(format->type, c.expected->type);
    EXPECT_EQ(format->channels, c.expected->channels);
    EXPECT_EQ(format->rate, c.expected->rate);
  }
}

}  // namespace
