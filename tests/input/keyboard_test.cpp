/*
 * Checks Keyboard::open, poll and isDown against a scripted device and a failing one. poll copies
 * the device's 256-byte snapshot into Keyboard::state. A failed read is retried once within the
 * same call, and the previous snapshot is kept when the retry fails too. Every key reads as up
 * when the device cannot open. The fixture clears the shared Keyboard::state before and after each
 * test so that no test sees another's keys.
 */
#include "input/keyboard.h"

#include <gtest/gtest.h>

#include "input/key_codes.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"

namespace {

// A device whose reads fail a given number of times before they work again, as a keyboard
// does for a moment when the window gets the focus back.
class FlakyKeyboard final : public platform::KeyboardDevice {
 public:
  // The device registers itself on construction and unregisters on destruction, so it must outlive
  // every Keyboard call of the test that creates it.
  FlakyKeyboard() { platform::setKeyboardDevice(this); }
  ~FlakyKeyboard() override { platform::setKeyboardDevice(nullptr); }
  bool open() override { return opens; }
  bool readState(uint8_t state[256]) override {
    if (failures > 0) {
      --failures;
      return false;
    }
    std::fill(state, state + 256, uint8_t{0});
    // Once reads work again, only Space is down. A byte with its high bit set is what isDown
    // reports as down, as the Escape test below relies on.
    state[KeyCode::Space] = 0x80;
    return true;
  }
  void close() override {}
  bool opens = true;
  int failures = 0;
};

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { Keyboard::state.fill(0); }
  void TearDown() override { Keyboard::state.fill(0); }
};

TEST_F(KeyboardTest, PollCopiesTheDeviceSnapshot) {
  ScriptedKeyboard keys;
  ASSERT_TRUE(Keyboard::open());
  keys.press(KeyCode::Left);
  Keyboard::poll();
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Left));
  EXPECT_FALSE(Keyboard::isDown(KeyCode::Right));
  keys.release(KeyCode::Left);
  Keyboard::poll();
  EXPECT_FALSE(Keyboard::isDown(KeyCode::Left));
  Keyboard::close();
}

TEST_F(KeyboardTest, OneFailedReadIsRetriedInTheSameCall) {
  FlakyKeyboard device;
  ASSERT_TRUE(Keyboard::open());
  device.failures = 1;
  Keyboard::poll();
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Space));
  Keyboard::close();
}

TEST_F(KeyboardTest, TwoFailedReadsKeepThePreviousSnapshot) {
  FlakyKeyboard device;
  ASSERT_TRUE(Keyboard::open());
  Keyboard::state[KeyCode::Escape] = 0x80;
  device.failures = 2;
  Keyboard::poll();
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Escape));
  EXPECT_FALSE(Keyboard::isDown(KeyCode::Space));
  Keyboard::close();
}

TEST_F(KeyboardTest, AKeyboardThatCannotOpenReadsAllKeysUp) {
  FlakyKeyboard device;
  device.opens = false;
  EXPECT_FALSE(Keyboard::open());
  Keyboard::poll();
  EXPECT_FALSE(Keyboard::isDown(KeyCode::Space));
  Keyboard::close();
}

}  // namespace
