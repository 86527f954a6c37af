/*
 * Tests platform::KeyTaps, which keeps a pressed key reading as held for 50 ticks after the press.
 * It also tests the SDL keyboard device, which uses that behaviour so a short tap still shows in a
 * snapshot. The limits are set by the cases: held at 1049, released at 1050. Ticks are unsigned
 * and wrap, so a press at 0xFFFFFFF0 read at 0x10 is only 0x20 = 32 ticks old. A press at tick 0
 * still counts.
 */
#include "platform/key_taps.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/keyboard_device.h"
#include "platform/window_system.h"

namespace {

// One timing case: the tick of the press, the tick of the read, and whether the key should read as
// held.
struct TapCase {
  const char* name;
  uint32_t pressedAt;
  uint32_t readAt;
  bool held;
};

class KeyTapsTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(KeyTapsTest, ATapLastsItsMinimumAfterThePress) {
  platform::KeyTaps taps;
  taps.press(40, GetParam().pressedAt);
  EXPECT_EQ(taps.held(40, GetParam().readAt), GetParam().held);
  // A press sets only its own key.
  EXPECT_FALSE(taps.held(41, GetParam().readAt));
}

INSTANTIATE_TEST_SUITE_P(Ticks, KeyTapsTest,
                         ::testing::Values(TapCase{"AtThePress", 1000, 1000, true},
                                           TapCase{"JustBeforeTheEnd", 1000, 1049, true},
                                           TapCase{"AtTheEnd", 1000, 1050, false},
                                           TapCase{"AcrossTheTickWrap", 0xFFFFFFF0u, 0x10u, true},
                                           TapCase{"PressedAtTickZero", 0, 30, true}),
                         [](const ::testing::TestParamInfo<TapCase>& tap) {
                           // Each name becomes the suffix of its test.
                           return tap.param.name;
                         });

TEST(KeyTaps, AnExpiredTapStaysUpAndKeysOutOfRangeAreIgnored) {
  platform::KeyTaps taps;
  taps.press(7, 100);
  EXPECT_FALSE(taps.held(7, 200));
  // Read at 120, the tap is only 20 ticks old, but it was already seen expired at 200, so it stays
  // up.
  EXPECT_FALSE(taps.held(7, 120));  // expired taps are forgotten, not revived by an older clock
  taps.press(-1, 100);
  // -1 and kKeys lie just outside the valid keys 0 to kKeys - 1.
  taps.press(platform::KeyTaps::kKeys, 100);
  EXPECT_FALSE(taps.held(-1, 100));
  EXPECT_FALSE(taps.held(platform::KeyTaps::kKeys, 100));
}

// A key pressed and released between two snapshots (a tap shorter than one frame) still reads
// as down in the next snapshot.
TEST(SdlKeyboardTaps, ATapBetweenTwoSnapshotsIsSeen) {
  // The dummy driver lets the window be made without a display; the 0 keeps any value already set.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  platform::WindowSystem& windows = platform::windowSystem();
  ASSERT_TRUE(windows.createWindow("Quarvent v1.0", 640, 480)) << SDL_GetError();
  platform::KeyboardDevice& keyboard = platform::keyboardDevice();
  ASSERT_TRUE(keyboard.open());
  std::array<uint8_t, 256> state{};
  ASSERT_TRUE(keyboard.readState(state.data()));
  // Index 1 is where this test reads Escape, and it starts up.
  EXPECT_EQ(state[1], 0);

  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.timestamp = SDL_GetTicks();
  event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&event);
  event.type = SDL_KEYUP;
  // The same event is resent as a release, so both the press and the release arrive before the
  // next snapshot.
  SDL_PushEvent(&event);

  ASSERT_TRUE(keyboard.readState(state.data()));
  // 0x80 marks the key as down even though it was already released.
  EXPECT_EQ(state[1], 0x80);
  // Another index stays clear, so the tap marks only Escape.
  EXPECT_EQ(state[28], 0);

  keyboard.close();
  windows.destroyWindow();
}

}  // namespace
