/*
 * Drives the game's pad device against virtual game-controller joysticks that SDL makes on its
 * dummy video driver, so no real hardware or display is needed. The fixture plugs, unplugs and
 * presses buttons through SDL's virtual-joystick calls, then copies the device's readings into a
 * vector. TearDown closes the device before it closes the joysticks and shuts video down. The
 * tests cover pads seen across plugging and unplugging, the button mapping, a press let go between
 * reads, and open failing without video.
 */
#include "platform/pad_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using platform::PadButton;
using platform::PadReading;

namespace {

// The SDL pads on pads SDL itself makes up (virtual joysticks with a game-controller mapping),
// on the display-less video driver.
class SdlPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already chosen in the environment; otherwise the dummy
    // driver lets video start with no display.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    pads.close();
    for (SDL_Joystick* joystick : joysticks_) SDL_JoystickClose(joystick);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Plugs in a pad; returns the handle its buttons are worked through.
  SDL_Joystick* plug() {
    // Asks for as many axes and buttons as the game-controller enums count, so every
    // SDL_CONTROLLER_* index used below exists on the pad.
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    EXPECT_NE(joystick, nullptr) << SDL_GetError();
    // Kept so TearDown closes every handle opened here, those of pads already unplugged included.
    joysticks_.push_back(joystick);
    return joystick;
  }
  void unplug(SDL_Joystick* joystick) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    // Detaching goes by device index, which shifts as pads come and go, so the index is found
    // again by matching the instance ID.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
  }
  void set(SDL_Joystick* joystick, SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    // The pad's driver hands every change over in order, however many come between two reads.
    SDL_JoystickUpdate();
  }

  std::vector<PadReading> read(int& unplugged) {
    PadReading readings[platform::kMaxPads];
    // The device fills at most kMaxPads readings and returns how many; unplugged receives the
    // count of removed pads that the device reports.
    const int count = pads.read(readings, unplugged);
    return std::vector<PadReading>(readings, readings + count);
  }
  std::vector<PadReading> read() {
    int unplugged = 0;
    return read(unplugged);
  }

  platform::PadDevice& pads = platform::padDevice();

 private:
  std::vector<SDL_Joystick*> joysticks_;
};

TEST_F(SdlPadTest, APadPluggedInBeforeOrDuringTheGameIsReadUntilPulledOut) {
  SDL_Joystick* early = plug();
  ASSERT_TRUE(pads.open());
  EXPECT_EQ(read().size(), 1u);
  SDL_Joystick* late = plug();
  EXPECT_EQ(read().size(), 2u);

  // Only the late pad's stick moves, and the test expects it as the second reading, in the order
  // the pads were plugged in.
  SDL_JoystickSetVirtualAxis(late, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  SDL_JoystickSetVirtualAxis(late, SDL_CONTROLLER_AXIS_LEFTY, 12000);
  const std::vector<PadReading> both = read();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_NE(both[0].id, both[1].id);
  EXPECT_EQ(both[1].stickX, -30000);
  EXPECT_EQ(both[1].stickY, 12000);

  unplug(early);
  int unplugged = 0;
  const std::vector<PadReading> left = read(unplugged);
  EXPECT_EQ(unplugged, 1);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].id, both[1].id);
  // The removal is reported once: the next read gives zero.
  read(unplugged);
  EXPECT_EQ(unplugged, 0);
}

TEST_F(SdlPadTest, EachButtonReadsAsItsPlace) {
  struct Case {
    SDL_GameControllerButton sdl;
    PadButton pad;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
      {SDL_CONTROLLER_BUTTON_A, PadButton::South},
      {SDL_CONTROLLER_BUTTON_B, PadButton::East},
      {SDL_CONTROLLER_BUTTON_X, PadButton::West},
      {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
      {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
      {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
  };
  SDL_Joystick* pad = plug();
  ASSERT_TRUE(pads.open());
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.sdl));
    set(pad, c.sdl, true);
    std::vector<PadReading> now = read();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_NE(now[0].buttons & platform::padButtonBit(c.pad), 0);
    set(pad, c.sdl, false);
  }
  // Buttons the game has no use for read as nothing.
  SDL_Delay(60);
  set(pad, SDL_CONTROLLER_BUTTON_GUIDE, true);
  set(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
  EXPECT_EQ(read().at(0).buttons, 0);
}

// Frames are paced to the display: a press and release within one refresh must still count.
TEST_F(SdlPadTest, APressLetGoBeforeTheNextReadIsStillSeenOnce) {
  SDL_Joystick* pad = plug();
  ASSERT_TRUE(pads.open());
  read();
  set(pad, SDL_CONTROLLER_BUTTON_A, true);
  set(pad, SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_EQ(read().at(0).buttons, platform::padButtonBit(PadButton::South));
  SDL_Delay(60);
  EXPECT_EQ(read().at(0).buttons, 0);
}

TEST_F(SdlPadTest, WithoutAWindowSystemThereAreNoPads) {
  // With video shut down, open must fail; video is started again so TearDown's shutdown still
  // pairs with an init.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  EXPECT_FALSE(pads.open());
  SDL_InitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
