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
#include "support/scoped_env.h"
#include "support/state_names.h"
#include "support/temp_directory.h"
#include "support/tiny_xm.h"
#include "support/wave_builder.h"

namespace {

TEST(AudioOutput, EffectsConvertIntoTheMixer) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  platform::AudioDevice& device = platform::audioDevice();
  ASSERT_TRUE(device.open());
  ASSERT_TRUE(device.allocateChannels(13));

  std::vector<uint8_t> pcm8(2000, 0x80);
  platform::WaveFormat mono8{1, 1, 22050, 1, 8};
  const platform::SoundId sound = device.createSound(mono8, pcm8.data(), 2000);
  EXPECT_NE(sound, 0u);
  // The oldest "fmt " form has no bits field; the block size gives 16-bit stereo.
  std::vector<uint8_t> pcm16(4000, 0);
  EXPECT_NE(device.createSound({1, 2, 11025, 4, 0}, pcm16.data(), 4000), 0u);
  // ADPCM is not something the mixer takes.
  EXPECT_EQ(device.createSound({2, 1, 22050, 256, 4}, pcm8.data(), 2000), 0u);
  // A 1 Hz rate would resample into gigabytes.
  std::vector<uint8_t> many(100000, 0x80);
  EXPECT_EQ(device.createSound({1, 1, 1, 1, 8}, many.data(), 100000), 0u);

  EXPECT_FALSE(device.channelBusy(0));
  EXPECT_TRUE(device.play(0, sound));
  EXPECT_TRUE(device.channelBusy(0));
  device.freeSound(sound);
  EXPECT_FALSE(device.channelBusy(0));
  device.close();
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

TEST(AudioOutput, AModulePlaysAndWrapsThroughTheDiskDriver) {
  TempDirectory folder;
  const std::string output = (folder.path() / "mixed.raw").string();
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", output);
  std::filesystem::create_directory("Music");
  // Four rows at one tick each at 255 BPM: the song wraps about every 40 ms.
  ASSERT_TRUE(writeTinyXm("Music/Tiny.xm", {4, 1, 255}));

  FileEntry entry{"Tiny.xm"};
  musicAvailable = true;
  musicOption = MusicLoop;
  ASSERT_TRUE(Music::start());
  ASSERT_TRUE(Music::load(&entry));
  Music::play();
  ASSERT_TRUE(Music::playing());
  SDL_Delay(400);
  const uint32_t wraps = platform::modulePlayer().loopCount();
  Music::shutdown();

  EXPECT_GT(wraps, 0u);
  const std::vector<int16_t> samples = readSamples(output);
  ASSERT_GT(samples.size(), 44100u / 10u);
  size_t loud = 0;
  for (int16_t sample : samples) {
    if (sample > 1000 || sample < -1000) ++loud;
  }
  EXPECT_GT(loud, samples.size() / 4);
}

TEST(AudioOutput, AnUnreadableModuleIsSilentlyRefused) {
  TempDirectory folder;
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  std::filesystem::create_directory("Music");
  std::ofstream("Music/Broken.xm") << "Extended Module: but nothing after it";
  FileEntry entry{"Broken.xm"};
  musicAvailable = true;
  musicOption = MusicNext;
  ASSERT_TRUE(Music::start());
  EXPECT_FALSE(Music::load(&entry));
  EXPECT_FALSE(musicAvailable);
  Music::shutdown();
}

}  // namespace
