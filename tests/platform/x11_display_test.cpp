// The shipped window system and output on a real X server without a window manager: a virtual
// screen of its own (Xvfb), skipped where Xvfb is not installed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl_video_output.h"
#include "platform/sdl_window.h"
#include "platform/window_system.h"
#include "support/scoped_env.h"

// Last: Xlib's macros (None, Status, ...) clash with names in the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// An X server of its own on the first free display number, stopped with the test.
class VirtualScreen {
 public:
  explicit VirtualScreen(const char* size) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0",
                          size,   "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&wait, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') {
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualScreen() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  bool running() const { return !name_.empty(); }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

struct Geometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class X11DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!screen.running()) GTEST_SKIP() << "no Xvfb to run an X server";
    ASSERT_TRUE(windows.createWindow("Quarvent v1.0", kWidth, kHeight)) << SDL_GetError();
    server = XOpenDisplay(screen.name().c_str());
    ASSERT_NE(server, nullptr);
    // Xlib's own handler ends the process, and the server with it would outlive the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  void TearDown() override {
    if (server != nullptr) XCloseDisplay(server);
    output.shutdown();
    windows.destroyWindow();
  }

  // SDL makes the X window anew when full screen needs OpenGL, so it is asked for every time.
  Window window() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(platform::mainSdlWindow(), &info) ? info.info.x11.window : 0;
  }

  // The window as the X server has it, not as SDL believes it is.
  Geometry geometry() {
    XSync(server, False);
    const Window window = this->window();
    XWindowAttributes attributes{};
    XGetWindowAttributes(server, window, &attributes);
    Geometry g;
    Window child = 0;
    XTranslateCoordinates(server, window, attributes.root, 0, 0, &g.x, &g.y, &child);
    g.width = attributes.width;
    g.height = attributes.height;
    return g;
  }

  // The picture on the screen at a point, as 0xRRGGBB.
  uint32_t screenPixel(int x, int y) {
    XSync(server, False);
    XImage* image = XGetImage(server, DefaultRootWindow(server), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0xFFFFFFFFu;
    const auto pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
    XDestroyImage(image);
    return pixel;
  }

  void showFrame(const std::vector<uint32_t>& frame) {
    // Twice: a page flip shows the frame before last on some drivers.
    for (int i = 0; i < 2; ++i) {
      SDL_PumpEvents();
      ASSERT_TRUE(output.present(frame.data(), kWidth));
    }
  }

  VirtualScreen screen{"1920x1080x24"};
  ScopedEnv driver{"SDL_VIDEODRIVER", "x11"};
  // Mesa's software GL keeps a few allocations past its unloading, which the leak checker cannot
  // tell from ours; the window and the picture are the same with SDL's own software renderer.
  ScopedEnv renderer{"SDL_RENDER_DRIVER", "software"};
  ScopedEnv display{"DISPLAY", screen.name()};
  platform::WindowSystem& windows = platform::windowSystem();
  platform::VideoOutput& output = platform::sdlVideoOutput();
  Display* server = nullptr;
};

// Four colours in the frame's quarters, and a white pixel at each corner.
std::vector<uint32_t> markedFrame() {
  std::vector<uint32_t> frame(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      frame[y * kWidth + x] = x < kWidth / 2 ? (y < kHeight / 2 ? 0x00C02010u : 0x0010C020u)
                                             : (y < kHeight / 2 ? 0x002010C0u : 0x00C0C010u);
    }
  }
  frame[0] = frame[kWidth - 1] = frame[(kHeight - 1) * kWidth] = frame.back() = 0x00FFFFFFu;
  return frame;
}

TEST_F(X11DisplayTest, FullScreenCoversTheScreenWithoutAWindowManager) {
  ASSERT_TRUE(output.setMode(true));
  const Geometry full = geometry();
  EXPECT_EQ(full.x, 0);
  EXPECT_EQ(full.y, 0);
  EXPECT_EQ(full.width, 1920);
  EXPECT_EQ(full.height, 1080);

  // 2x, centred: the frame's corner pixels are 2 x 2 blocks at the picture's corners.
  showFrame(markedFrame());
  EXPECT_EQ(screenPixel(319, 59), 0u);
  EXPECT_EQ(screenPixel(320, 60), 0xFFFFFFu);
  EXPECT_EQ(screenPixel(321, 61), 0xFFFFFFu);
  EXPECT_EQ(screenPixel(322, 62), 0xC02010u);
  EXPECT_EQ(screenPixel(1599, 1019), 0xFFFFFFu);
  EXPECT_EQ(screenPixel(1598, 1018), 0xFFFFFFu);
  EXPECT_EQ(screenPixel(1600, 1019), 0u);
  EXPECT_EQ(screenPixel(959, 539), 0xC02010u);
  EXPECT_EQ(screenPixel(960, 540), 0xC0C010u);

  // Back to the window, at its first size.
  ASSERT_TRUE(output.setMode(false));
  const Geometry windowed = geometry();
  EXPECT_EQ(windowed.width, kWidth);
  EXPECT_EQ(windowed.height, kHeight);
}

TEST_F(X11DisplayTest, AWindowTheServerResizesShowsTheFrameScaled) {
  ASSERT_TRUE(output.setMode(false));
  windows.centreWindow();
  XMoveResizeWindow(server, window(), 100, 50, 1300, 1000);
  XSync(server, False);
  int width = 0;
  int height = 0;
  for (int i = 0; i < 100 && width != 1300; ++i) {
    SDL_PumpEvents();
    SDL_GetWindowSize(platform::mainSdlWindow(), &width, &height);
    SDL_Delay(10);
  }
  ASSERT_EQ(width, 1300);
  showFrame(markedFrame());
  // 2x, centred in the window: 10 pixels of black beside it, 20 above.
  EXPECT_EQ(screenPixel(100 + 9, 50 + 20), 0u);
  EXPECT_EQ(screenPixel(100 + 10, 50 + 19), 0u);
  EXPECT_EQ(screenPixel(100 + 10, 50 + 20), 0xFFFFFFu);
  EXPECT_EQ(screenPixel(100 + 11, 50 + 21), 0xFFFFFFu);
  EXPECT_EQ(screenPixel(100 + 12, 50 + 20), 0xC02010u);
  EXPECT_EQ(screenPixel(100 + 1289, 50 + 979), 0xFFFFFFu);
  EXPECT_EQ(screenPixel(100 + 1290, 50 + 979), 0u);
}

}  // namespace
