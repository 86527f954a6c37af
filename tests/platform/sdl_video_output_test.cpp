#include "platform/sdl_video_output.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr uint32_t kMarked = 0x00FF00FFu;

// Every pixel its own colour, so a pixel from the wrong place shows.
std::vector<uint32_t> numberedFrame() {
  std::vector<uint32_t> frame(kWidth * kHeight);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint32_t>(i) * 37u + 1u;
  return frame;
}

SDL_Surface* windowSurface() {
  return SDL_GetWindowSurface(platform::mainSdlWindow());
}

uint32_t& surfacePixel(SDL_Surface* surface, int x, int y) {
  return static_cast<uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

// Makes the window the given size, as the player dragging its border would.
void resizeWindow(int width, int height) {
  SDL_SetWindowSize(platform::mainSdlWindow(), width, height);
  SDL_PumpEvents();
}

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

struct WindowCase {
  int width;
  int height;
  int factor;
  int left;
  int top;
};

TEST_F(SdlVideoOutputTest, AResizedWindowShowsTheFrameInWholeBlocksCentredOnBlack) {
  const WindowCase cases[] = {
      {640, 480, 1, 0, 0},     {700, 500, 1, 30, 10}, {1280, 960, 2, 0, 0},
      {1400, 1000, 2, 60, 20}, {1920, 1440, 3, 0, 0}, {2000, 1500, 3, 40, 30},
  };
  const std::vector<uint32_t> frame = numberedFrame();
  ASSERT_TRUE(output.setMode(false));
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    resizeWindow(c.width, c.height);
    ASSERT_TRUE(output.present(frame.data(), kWidth));
    SDL_Surface* surface = windowSurface();
    ASSERT_EQ(surface->w, c.width);
    ASSERT_EQ(surface->h, c.height);
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const int frameX = (x - c.left) / c.factor;
        const int frameY = (y - c.top) / c.factor;
        const bool inside = x >= c.left && y >= c.top && frameX < kWidth && frameY < kHeight;
        const uint32_t expected = inside ? frame[frameY * kWidth + frameX] & 0xFFFFFFu : 0u;
        if ((surfacePixel(surface, x, y) & 0xFFFFFFu) != expected && ++wrong <= 3) {
          ADD_FAILURE() << "pixel " << x << ", " << y;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    // The scaled picture still gives back the frame it shows.
    ASSERT_TRUE(output.keepsLastPicture());
    std::vector<uint32_t> readBack(kWidth * kHeight, 0u);
    ASSERT_TRUE(output.copyLastPicture(readBack.data(), kWidth));
    for (size_t i = 0; i < readBack.size(); ++i) {
      ASSERT_EQ(readBack[i] & 0xFFFFFFu, frame[i] & 0xFFFFFFu) << "frame pixel " << i;
    }
  }
}

TEST_F(SdlVideoOutputTest, OnlyTheChangedTilesAreDrawnAgain) {
  std::vector<uint32_t> frame = numberedFrame();
  ASSERT_TRUE(output.setMode(false));
  for (int factor : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "factor " << factor);
    resizeWindow(kWidth * factor, kHeight * factor);
    ASSERT_TRUE(output.present(frame.data(), kWidth));
    SDL_Surface* surface = windowSurface();
    // Marks in the window: one in the tile that changes, one in a tile said to change that does
    // not, one in a tile nobody mentions.
    surfacePixel(surface, 40 * factor, 40 * factor) = kMarked;
    surfacePixel(surface, 100 * factor, 40 * factor) = kMarked;
    surfacePixel(surface, 300 * factor, 300 * factor) = kMarked;
    frame[45 * kWidth + 45] ^= 0x00FFFFFFu;
    frame[40 * kWidth + 40] ^= 0x00FFFFFFu;
    frame[300 * kWidth + 300] ^= 0x00FFFFFFu;
    const platform::FrameRect changed[] = {{32, 32, 32, 32}, {96, 32, 32, 32}};
    ASSERT_TRUE(output.presentChanged(frame.data(), kWidth, changed, 2));

    EXPECT_EQ(surfacePixel(surface, 45 * factor, 45 * factor) & 0xFFFFFFu,
              frame[45 * kWidth + 45] & 0xFFFFFFu);
    EXPECT_EQ(surfacePixel(surface, 41 * factor - 1, 41 * factor - 1) & 0xFFFFFFu,
              frame[40 * kWidth + 40] & 0xFFFFFFu);
    EXPECT_EQ(surfacePixel(surface, 300 * factor, 300 * factor), kMarked)
        << "a tile that was not mentioned";
    // 1 : 1 a changed tile is copied whole; scaled up, only what differs in it is drawn.
    if (factor == 1) {
      EXPECT_NE(surfacePixel(surface, 100, 40), kMarked);
    } else {
      EXPECT_EQ(surfacePixel(surface, 100 * factor, 40 * factor), kMarked);
    }
    frame = numberedFrame();
  }
}

TEST_F(SdlVideoOutputTest, AResizedWindowGetsTheWholeFrameAtItsNewSize) {
  const std::vector<uint32_t> frame = numberedFrame();
  ASSERT_TRUE(output.setMode(false));
  ASSERT_TRUE(output.present(frame.data(), kWidth));
  ASSERT_TRUE(output.keepsLastPicture());
  resizeWindow(1300, 980);
  // Nothing changed in the frame, yet the new, blank window needs all of it.
  const platform::FrameRect none[1] = {};
  ASSERT_TRUE(output.presentChanged(frame.data(), kWidth, none, 0));
  SDL_Surface* surface = windowSurface();
  ASSERT_EQ(surface->w, 1300);
  EXPECT_EQ(surfacePixel(surface, 10 + 2 * 639, 10 + 2 * 479) & 0xFFFFFFu,
            frame[479 * kWidth + 639] & 0xFFFFFFu);
  EXPECT_EQ(surfacePixel(surface, 9, 9) & 0xFFFFFFu, 0u);
  std::vector<uint32_t> readBack(kWidth * kHeight, 0u);
  ASSERT_TRUE(output.copyLastPicture(readBack.data(), kWidth));
  EXPECT_EQ(readBack[kWidth * kHeight - 1] & 0xFFFFFFu, frame.back() & 0xFFFFFFu);

  // Smaller than the frame the top-left part is shown 1 : 1; the window cannot give it back.
  SDL_SetWindowMinimumSize(platform::mainSdlWindow(), 1, 1);
  resizeWindow(320, 200);
  ASSERT_TRUE(output.present(frame.data(), kWidth));
  surface = windowSurface();
  EXPECT_EQ(surfacePixel(surface, 319, 199) & 0xFFFFFFu, frame[199 * kWidth + 319] & 0xFFFFFFu);
  EXPECT_FALSE(output.keepsLastPicture());
}

TEST_F(SdlVideoOutputTest, TheWindowKeepsItsSizeAcrossFullScreen) {
  SDL_Window* window = platform::mainSdlWindow();
  ASSERT_TRUE(output.setMode(false));
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  resizeWindow(1100, 900);
  ASSERT_TRUE(output.setMode(true));
  ASSERT_TRUE(output.setMode(false));
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(width, 1100);
  EXPECT_EQ(height, 900);
  // Twice in a row, and a windowed mode set again (a desktop change), keep it too.
  ASSERT_TRUE(output.setMode(true));
  ASSERT_TRUE(output.setMode(true));
  ASSERT_TRUE(output.setMode(false));
  ASSERT_TRUE(output.setMode(false));
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(width, 1100);
  EXPECT_EQ(height, 900);
}

// SDL's display-less screen is 1024 x 768: full screen there is sharp-bilinear, 1.6 screen
// pixels to a frame pixel. A vertical line one frame pixel wide comes out 1.6 pixels wide
// wherever it lies, give or take a fifth; nearest sampling makes it 1 or 2. A frame presented by
// its changes alone looks the same as one presented whole.
TEST_F(SdlVideoOutputTest, FullScreenGivesEveryFramePixelTheSameWidth) {
  std::vector<uint32_t> frame(kWidth * kHeight, 0u);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 1; x < kWidth; x += 3) frame[y * kWidth + x] = 0x00FFFFFFu;
  }
  ASSERT_TRUE(output.setMode(true));
  ASSERT_TRUE(output.present(frame.data(), kWidth));
  SDL_Surface* surface = windowSurface();
  ASSERT_EQ(surface->w, 1024);
  ASSERT_EQ(surface->h, 768);
  const int row = 400;
  for (int line = 1; line < kWidth - 1; line += 3) {
    const int from = static_cast<int>(std::ceil((line - 1.5) * 1.6 - 0.5));
    const int to = static_cast<int>(std::floor((line + 1.5) * 1.6 - 0.5));
    double width = 0;
    for (int x = from; x <= to; ++x) width += (surfacePixel(surface, x, row) & 0xFFu) / 255.0;
    EXPECT_NEAR(width, 1.6, 0.2) << "line at frame column " << line;
  }

  frame[100 * kWidth + 102] = 0x00FFFFFFu;
  frame[300 * kWidth + 1] = 0x00000000u;
  const platform::FrameRect changed[] = {{96, 96, 32, 32}, {0, 288, 32, 32}, {320, 0, 32, 32}};
  ASSERT_TRUE(output.presentChanged(frame.data(), kWidth, changed, 3));
  surface = windowSurface();
  const std::vector<uint32_t> byChanges(static_cast<uint32_t*>(surface->pixels),
                                        static_cast<uint32_t*>(surface->pixels) + 1024 * 768);
  ASSERT_TRUE(output.present(frame.data(), kWidth));
  surface = windowSurface();
  const std::vector<uint32_t> whole(static_cast<uint32_t*>(surface->pixels),
                                    static_cast<uint32_t*>(surface->pixels) + 1024 * 768);
  EXPECT_EQ(byChanges, whole);
  EXPECT_NE(surfacePixel(surface, 164, 160) & 0xFFu, 0u) << "the new pixel is shown";
}

}  // namespace
