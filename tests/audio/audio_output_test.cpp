// These tests drive the real SDL_mixer and libxmp code: the dummy driver for the effect
// conversion, the disk driver (which writes the mixed output to a file) for the music.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/music.h"
#include "audio/sound.h"
#include "persist/settings.h"
#include "platform/audio_device.h"
#include "platform/module_player.h"
#include "skin/file_list.h"
#include "support/complete_skin.h"
#include "support/error_box_recorder.h"
#include "support/scoped_env.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"
#include "support/temp_directory.h"
#include "support/test_data.h"
#include "support/tiny_xm.h"
#include "support/wave_builder.h"

namespace {

TEST(AudioOutput, EffectsConvertIntoTheMixer) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  platform::AudioDevice& device = platform::audioDevice();
  ASSERT_TRUE(device.open());
  ASSERT_TRUE(device.allocateChannels(13));

  using platform::SampleType;
  struct Case {
    const char* name;
    platform::PcmFormat format;
    uint32_t bytes;
    bool converts;
  };
  const Case cases[] = {
      {"8-bit", {SampleType::U8, 1, 22050}, 2000, true},
      {"16-bit stereo", {SampleType::S16, 2, 44100}, 4000, true},
      {"24-bit stereo", {SampleType::S24, 2, 48000}, 6000, true},
      {"32-bit", {SampleType::S32, 1, 96000}, 4000, true},
      {"float stereo", {SampleType::F32, 2, 192000}, 8000, true},
      {"lowest rate", {SampleType::U8, 1, 4000}, 2000, true},
      {"less than one frame", {SampleType::S24, 2, 44100}, 5, false},
      // The device keeps its own bounds, whatever the caller checked.
      {"three channels", {SampleType::S16, 3, 22050}, 6000, false},
      {"rate of four million", {SampleType::F32, 2, 4194302}, 8000, false},
      {"rate of one", {SampleType::U8, 1, 1}, 2000, false},
      {"unknown sample type", {static_cast<SampleType>(9), 1, 22050}, 2000, false},
      // Four minutes at 4 kHz would become 42 MB of mixer samples.
      {"beyond the size cap", {SampleType::U8, 1, 4000}, 1000000, false},
  };
  std::vector<uint8_t> pcm(1000000, 0x40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::SoundId sound = device.createSound(c.format, pcm.data(), c.bytes);
    EXPECT_EQ(sound != 0, c.converts);
    device.freeSound(sound);
  }

  const platform::SoundId sound = device.createSound(cases[0].format, pcm.data(), 2000);
  EXPECT_FALSE(device.channelBusy(0));
  EXPECT_TRUE(device.play(0, sound));
  EXPECT_TRUE(device.channelBusy(0));
  device.freeSound(sound);
  EXPECT_FALSE(device.channelBusy(0));
  device.close();
}

// The fuzzer's sound in a skin, through extraction, the RIFF walk, the format check and the
// real conversion: refused, so the effect comes from Space and the load goes on.
TEST(AudioOutput, ARefusedSkinSoundFallsBackToSpace) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  SkinSandbox folder;
  std::vector<ZipItem> own = completeSkinItems();
  for (ZipItem& item : own) {
    if (item.name == "Fell.wav") {
      const std::vector<uint8_t> bytes = readTestData("audio/data/sound-float-odd-rate.wav");
      item.data.assign(bytes.begin(), bytes.end());
    }
  }
  folder.addSkin("Own.zip", own);
  ASSERT_TRUE(writeCompleteSkin(folder.root() / "Skins" / "Space.zip"));
  folder.useSkin("Own.zip");
  ErrorBoxRecorder boxes;
  ASSERT_TRUE(Sound::open());
  EXPECT_TRUE(boxes.boxes.empty());
  Sound::close();
}

TEST(AudioOutput, MusicAndEffectsShareOneMixerInEitherOrder) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  platform::ModulePlayer& player = platform::modulePlayer();
  platform::AudioDevice& device = platform::audioDevice();
  ASSERT_TRUE(player.start());
  ASSERT_TRUE(device.open());
  player.close();
  // The effects keep the mixer after the music lets go of it.
  EXPECT_TRUE(device.allocateChannels(13));
  ASSERT_TRUE(player.start());
  device.close();
  player.close();
}

std::vector<int16_t> readSamples(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

// Half of full scale in every sample type comes out of the mixer as half of full scale: catches
// a 24-bit sample widened with its bytes in the wrong place, or a type handed to SDL as another.
TEST(AudioOutput, EverySampleTypeKeepsItsLevel) {
  using platform::SampleType;
  struct Case {
    const char* name;
    SampleType type;
    std::vector<uint8_t> frame;  // one stereo frame, repeated
  };
  const Case cases[] = {
      {"8-bit", SampleType::U8, {0xC0, 0xC0}},
      {"16-bit", SampleType::S16, {0x00, 0x40, 0x00, 0x40}},
      {"24-bit", SampleType::S24, {0x00, 0x00, 0x40, 0x00, 0x00, 0x40}},
      {"32-bit", SampleType::S32, {0, 0, 0, 0x40, 0, 0, 0, 0x40}},
      {"float", SampleType::F32, {0, 0, 0, 0x3F, 0, 0, 0, 0x3F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory folder;
    const std::string output = (folder.path() / "mixed.raw").string();
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", output);
    platform::AudioDevice& device = platform::audioDevice();
    ASSERT_TRUE(device.open());
    ASSERT_TRUE(device.allocateChannels(1));
    std::vector<uint8_t> pcm;
    for (int i = 0; i < 4410; ++i) pcm.insert(pcm.end(), c.frame.begin(), c.frame.end());
    const platform::SoundId sound =
        device.createSound({c.type, 2, 44100}, pcm.data(), static_cast<uint32_t>(pcm.size()));
    ASSERT_NE(sound, 0u);
    ASSERT_TRUE(device.play(0, sound));
    SDL_Delay(150);
    device.close();

    size_t atHalf = 0;
    for (int16_t sample : readSamples(output)) {
      if (sample >= 16383 && sample <= 16385) ++atHalf;
    }
    EXPECT_GT(atHalf, 4000u);
  }
}

TEST(AudioOutput, AModulePlaysAndWrapsThroughTheDiskDriver) {
  TempDirectory folder;
  const std::string output = (folder.path() / "mixed.raw").string();
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", output);
  std::filesystem::create_directory("Music");
  // Four rows at one tick each at 255 BPM: the song wraps about every 40 ms.
  ASSERT_TRUE(writeTinyXm("Music/Tiny.xm", {"Tiny", 4, 1, 255}));

  ScopedEnv cache("XDG_CACHE_HOME", (folder.path() / "cache").string());
  addFileName(musicList, "Tiny.xm");
  currentMusic = musicList.first;
  musicAvailable = true;
  musicOption = MusicLoop;
  ASSERT_TRUE(Music::start());
  Music::load(currentMusic);
  Music::play();
  // The module starts once the check in a child process got through it.
  for (int wait = 0; wait < 3000 && !Music::playing(); ++wait) {
    Music::poll();
    SDL_Delay(10);
  }
  ASSERT_TRUE(Music::playing());
  SDL_Delay(400);
  const uint32_t wraps = platform::modulePlayer().loopCount();
  Music::shutdown();
  clearFileList(musicList);

  EXPECT_GT(wraps, 0u);
  const std::vector<int16_t> samples = readSamples(output);
  ASSERT_GT(samples.size(), 44100u / 10u);
  size_t loud = 0;
  for (int16_t sample : samples) {
    if (sample > 1000 || sample < -1000) ++loud;
  }
  EXPECT_GT(loud, samples.size() / 4);
}

}  // namespace
