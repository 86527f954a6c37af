/*
 * Exercises the Sound module against a recording audio backend. The fixture opens the device
 * before each test and closes it after, and it can load one square wave into effects 0 to 3. It
 * then reads back the mixer channel each play reached. The tests fix the channel layout: FellSound
 * on 0–3, CrushSound from 4, RotateSound from 8, and ClickSound only on 12. They also cover the
 * silent paths for sound off, bad indices, unusable waves and a failed device, and check that
 * reloading or closing releases the loaded sounds.
 */
#include "audio/sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "persist/settings.h"
#include "support/recording_audio.h"
#include "support/state_names.h"
#include "support/wave_builder.h"

namespace {

class SoundTest : public ::testing::Test {
 protected:
  // Closing first drops any device an earlier test left open, and soundOn is set back because one
  // test turns it off.
  void SetUp() override {
    Sound::close();
    soundOn = 1;
    ASSERT_TRUE(Sound::openDevice());
  }
  void TearDown() override {
    Sound::close();
    soundOn = 1;
  }
  // An ASSERT failure here returns only from this helper, so callers go on to check a partly
  // loaded set.
  void loadAll() {
    const std::vector<uint8_t> wave = squareWave(2000);
    for (int effect = 0; effect < 4; ++effect) {
      ASSERT_TRUE(Sound::createEffect(effect, wave.data(), wave.size()));
    }
  }
  std::vector<int> channelsPlayed() const {
    std::vector<int> channels;
    for (const RecordingAudio::Play& play : audio.plays) channels.push_back(play.channel);
    return channels;
  }

  RecordingAudio audio;
};

TEST_F(SoundTest, OpensThirteenChannels) {
  EXPECT_EQ(audio.channels, 13);
}

TEST_F(SoundTest, FiveOverlappingLandingsStartFourCopies) {
  loadAll();
  // The fifth landing finds all four FellSound channels busy and is dropped rather than stealing
  // one.
  for (int i = 0; i < 5; ++i) Sound::play(FellSound);
  EXPECT_EQ(channelsPlayed(), (std::vector<int>{0, 1, 2, 3}));
  // The other effects keep their own copies.
  Sound::play(CrushSound);
  Sound::play(RotateSound);
  // CrushSound and RotateSound each start at the first channel of their own block of four.
  EXPECT_EQ(channelsPlayed(), (std::vector<int>{0, 1, 2, 3, 4, 8}));
  // Finished copies are free again, taken from the first.
  audio.finishAll();
  Sound::play(FellSound);
  EXPECT_EQ(channelsPlayed().back(), 0);
}

TEST_F(SoundTest, ClickNeverOverlapsItself) {
  loadAll();
  Sound::play(ClickSound);
  // The second click arrives while the first is still playing on channel 12 and is not started.
  Sound::play(ClickSound);
  EXPECT_EQ(channelsPlayed(), (std::vector<int>{12}));
  audio.finishAll();
  Sound::play(ClickSound);
  EXPECT_EQ(channelsPlayed(), (std::vector<int>{12, 12}));
}

TEST_F(SoundTest, NothingReachesTheDeviceWhenSoundIsOffOrTheIndexIsWrong) {
  loadAll();
  soundOn = 0;
  for (int effect = 0; effect < 4; ++effect) Sound::play(effect);
  soundOn = 1;
  // Both indices lie outside the four loaded effects.
  Sound::play(-1);
  Sound::play(4);
  EXPECT_TRUE(audio.plays.empty());
  Sound::play(RotateSound);
  // This play reaches the device, so the silence above came from the checks and not from an
  // unloaded effect.
  EXPECT_EQ(audio.plays.size(), 1u);
}

TEST_F(SoundTest, UnusableWavesMakeNoEffect) {
  // The images are a 12-byte fmt, no data chunk, no fmt chunk, an empty data chunk, and no RIFF
  // header at all.
  const std::vector<std::vector<uint8_t>> bad = {
      buildWave({{"fmt ", pcmFormat(1, 22050, 8, 12)}, {"data", {1, 2}}}),
      buildWave({{"fmt ", pcmFormat(1, 22050, 8)}}),
      buildWave({{"data", {1, 2}}}),
      buildWave({{"fmt ", pcmFormat(1, 22050, 8)}, {"data", {}}}),
      {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'},
  };
  for (const std::vector<uint8_t>& image : bad) {
    EXPECT_FALSE(Sound::createEffect(FellSound, image.data(), image.size()));
  }
  Sound::play(FellSound);
  EXPECT_TRUE(audio.plays.empty());
}

TEST_F(SoundTest, ReloadingAndClosingFreeTheOldSounds) {
  loadAll();
  const std::vector<uint8_t> wave = squareWave(500);
  for (int effect = 0; effect < 4; ++effect) {
    ASSERT_TRUE(Sound::createEffect(effect, wave.data(), wave.size()));
  }
  // Only four sounds are live, so each reload released the sound it replaced.
  EXPECT_EQ(audio.live.size(), 4u);
  // A failed reload still lets go of the old sound.
  EXPECT_FALSE(Sound::createEffect(FellSound, wave.data(), 8));
  EXPECT_EQ(audio.live.size(), 3u);
  Sound::close();
  EXPECT_TRUE(audio.live.empty());
  EXPECT_FALSE(audio.isOpen);
}

// This test has no fixture, so a fresh recorder is built with failOpen and every call must fail
// quietly.
TEST(SoundWithoutDevice, RunsSilentWithoutComplaint) {
  Sound::close();
  RecordingAudio audio;
  audio.failOpen = true;
  EXPECT_FALSE(Sound::open());
  EXPECT_FALSE(Sound::ready());
  EXPECT_FALSE(Sound::loadEffects());
  const std::vector<uint8_t> wave = squareWave(100);
  EXPECT_FALSE(Sound::createEffect(FellSound, wave.data(), wave.size()));
  Sound::play(FellSound);
  EXPECT_TRUE(audio.plays.empty());
  Sound::close();
}

}  // namespace
