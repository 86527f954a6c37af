#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/report.h"
#include "gfx/video.h"
#include "platform/video_output.h"
#include "support/state_names.h"

namespace {

class RecordingOutput final : public platform::VideoOutput {
 public:
  bool accept = true;
  int presents = 0;
  bool lastMode = false;
  uint32_t firstPixel = 0;
  bool setMode(bool full) override {
    lastMode = full;
    return accept;
  }
  bool present(const uint32_t* pixels, int pitch) override {
    ++presents;
    firstPixel = pixels[0];
    EXPECT_EQ(pitch, 640);
    if (keeps) shown.assign(pixels, pixels + 640 * 480);
    return true;
  }
  void shutdown() override {}
  // Like a window's own surface: the last picture stays readable until it is lost.
  bool keeps = false;
  bool lost = false;
  std::vector<uint32_t> shown;
  bool keepsLastPicture() const override { return keeps; }
  bool copyLastPicture(uint32_t* pixels, int) override {
    if (lost) return false;
    std::copy(shown.begin(), shown.end(), pixels);
    return true;
  }
};

std::string traced;
void collect(const char* line) {
  traced += line;
}

class VideoDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setVideoOutput(&output);
    traced.clear();
    setTraceSink(collect);
    ASSERT_TRUE(videoInit());
  }
  void TearDown() override {
    videoShutdown();
    setTraceSink(nullptr);
    platform::setVideoOutput(nullptr);
  }
  RecordingOutput output;
};

TEST_F(VideoDevice, PresentShowsTheBackBufferAndKeepsItAsTheVisiblePicture) {
  ASSERT_TRUE(videoSetMode(true));
  EXPECT_TRUE(output.lastMode);
  ASSERT_EQ(backBuffer.width(), 640);
  ASSERT_EQ(backBuffer.height(), 480);
  EXPECT_FALSE(backBuffer.colourKey());
  backBuffer.pixels()[0] = 0xABCDEF;
  backBuffer.pixels()[640 * 480 - 1] = 0x123456;
  videoPresent();
  EXPECT_EQ(output.presents, 1);
  EXPECT_EQ(output.firstPixel, 0xABCDEFu);
  EXPECT_EQ(primarySurface.pixels()[640 * 480 - 1], 0x123456u);
  backBuffer.pixels()[0] = 0;  // composing the next frame does not touch what is shown
  EXPECT_EQ(primarySurface.pixels()[0], 0xABCDEFu);
  EXPECT_EQ(windowRect.right - windowRect.left, 640);
  EXPECT_EQ(windowRect.bottom - windowRect.top, 480);
}

TEST_F(VideoDevice, FailedSwitchKeepsTheWantedModeAndNoPictures) {
  output.accept = false;
  EXPECT_FALSE(videoSetMode(true));
  EXPECT_EQ(fullScreen, 1);
  EXPECT_TRUE(backBuffer.empty());
  EXPECT_EQ(traced, "Error SetDisplayMode\n");
  videoPresent();  // nothing to show, nothing shown
  EXPECT_EQ(output.presents, 0);
  output.accept = true;
  EXPECT_TRUE(videoSetMode(false));
  EXPECT_EQ(fullScreen, 0);
  EXPECT_FALSE(backBuffer.empty());
}

}  // namespace

// The window keeps the shown picture, so the copy waits until someone reads it; the composing of
// the next frames in between must not leak into it.
TEST_F(VideoDevice, PictureKeptByTheOutputIsReadBackOnlyWhenAskedFor) {
  output.keeps = true;
  ASSERT_TRUE(videoSetMode(false));
  backBuffer.pixels()[0] = 0xABCDEF;
  videoPresent();
  EXPECT_EQ(primarySurface.pixels()[0], 0u);
  backBuffer.pixels()[0] = 0x111111;
  EXPECT_EQ(presentedPicture().pixels()[0], 0xABCDEFu);

  // Lost meanwhile (a resized window): the frame composed last stands in.
  videoPresent();
  output.lost = true;
  backBuffer.pixels()[0] = 0x222222;
  EXPECT_EQ(presentedPicture().pixels()[0], 0x222222u);
}
