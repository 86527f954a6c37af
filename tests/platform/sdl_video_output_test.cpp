#include "platform/sdl_video_output.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl_window.h"
#include "platform/window_system.h"

namespace {

// The shipped output on SDL's display-less driver, windowed: the window's own surface is where
// the frame goes, and it is also where the shown picture is read back from.
class SdlVideoOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_TRUE(windows.createWindow("Quarvent v1.0", 640, 480)) << SDL_GetError();
  }
  void TearDown() override {
    output.shutdown();
    windows.destroyWindow();
  }

  platform::WindowSystem& windows = platform::windowSystem();
  platform::VideoOutput& output = platform::sdlVideoOutput();
};

TEST_F(SdlVideoOutputTest, TheWindowAppearsWithItsModeAndKeepsThePresentedPicture) {
  SDL_Window* window = platform::mainSdlWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN, 0u);
  ASSERT_TRUE(output.setMode(false));
  EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN, 0u);
  EXPECT_FALSE(output.keepsLastPicture());

  std::vector<uint32_t> frame(640 * 480, 0x00102030u);
  frame[0] = 0x00ABCDEFu;
  frame[640 * 480 - 1] = 0x00123456u;
  ASSERT_TRUE(output.present(frame.data(), 640));
  ASSERT_TRUE(output.keepsLastPicture());
  std::vector<uint32_t> readBack(640 * 480, 0u);
  ASSERT_TRUE(output.copyLastPicture(readBack.data(), 640));
  EXPECT_EQ(readBack[0] & 0xFFFFFFu, 0xABCDEFu);
  EXPECT_EQ(readBack[640 * 480 - 1] & 0xFFFFFFu, 0x123456u);
  EXPECT_EQ(readBack[320 * 240] & 0xFFFFFFu, 0x102030u);

  // A new mode starts without a picture.
  ASSERT_TRUE(output.setMode(false));
  EXPECT_FALSE(output.keepsLastPicture());
  EXPECT_FALSE(output.copyLastPicture(readBack.data(), 640));
}

}  // namespace
