/*
 * Checks how game-pad input becomes key presses. stickDirection turns a stick position and the
 * last direction into a direction, and a held direction lets go closer to the centre than it takes
 * to start one. padKeyFor maps a control to the key it stands for on the current screen, following
 * keyBindings during play. Keyboard::poll folds every connected pad's held controls into the
 * keyboard state. A control keeps the key it was first pressed as until it is let go, and pads
 * join and leave one at a time. A pad device that cannot open leaves the keyboard working.
 */
#include "input/pad.h"

#include <gtest/gtest.h>

#include <vector>

#include "input/key_bindings.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "support/case_name.h"
#include "support/fake_pad.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"

using platform::PadButton;

namespace {

// --- The stick ---------------------------------------------------------------------------------

struct StickCase {
  const char* label;
  int16_t x;
  int16_t y;
  StickDirection previous;
  StickDirection expected;
};

class StickTest : public ::testing::TestWithParam<StickCase> {};

TEST_P(StickTest, GivesTheDirectionOfTheDominantAxisOutsideTheDeadZone) {
  const StickCase& c = GetParam();
  // From None, 7999 on x stays None and 8001 gives Right. From Right, 7000 still gives Right and
  // only 5000 gives None.
  EXPECT_EQ(stickDirection(c.x, c.y, c.previous), c.expected);
}

constexpr auto None = StickDirection::None;
constexpr auto Up = StickDirection::Up;
constexpr auto Down = StickDirection::Down;
constexpr auto Left = StickDirection::Left;
constexpr auto Right = StickDirection::Right;

// Equal axes keep the previous direction, as in the diagonal case that stays Left. From None the
// corner case gives Left. A previous direction does not hold against a stronger other axis or
// against the opposite side.
INSTANTIATE_TEST_SUITE_P(
    Pad, StickTest,
    ::testing::Values(StickCase{"centred", 0, 0, None, None},
                      StickCase{"resting a little off centre", 7999, -7999, None, None},
                      StickCase{"just past the dead zone", 8001, 0, None, Right},
                      StickCase{"left", -20000, 0, None, Left},
                      StickCase{"up", 0, -20000, None, Up}, StickCase{"down", 0, 20000, None, Down},
                      StickCase{"the corner of the range", -32768, -32768, None, Left},
                      StickCase{"mostly left, a little down", -30000, 12000, None, Left},
                      StickCase{"coming back, still out of the let-go zone", 7000, 0, Right, Right},
                      StickCase{"back near the centre", 5000, 0, Right, None},
                      StickCase{"turning, still at the diagonal", -15000, -15000, Left, Left},
                      StickCase{"turned to the other axis", -8000, -25000, Left, Up},
                      StickCase{"flicked to the opposite side", -20000, 0, Right, Left}),
    LabelName{});

// --- What a control stands for --------------------------------------------------------------

struct MappingCase {
  const char* label;
  PadControl control;
  ScreenState screen;
  uint8_t expected;
};

class MappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(MappingTest, StandsForTheKeyOfItsScreen) {
  const MappingCase& c = GetParam();
  // padKeyFor returns 0 when a control stands for no key on that screen. Examples are the top
  // button in menus and the directions in the name box, which edit the name instead.
  EXPECT_EQ(padKeyFor(c.control, c.screen), c.expected);
}

using C = PadControl;
using S = ScreenState;

// The Transition screen maps as a menu. On the high-score table, left and right both give F3.
INSTANTIATE_TEST_SUITE_P(
    Pad, MappingTest,
    ::testing::Values(
        MappingCase{"play left moves left", C::Left, S::Play, KeyCode::Left},
        MappingCase{"play right moves right", C::Right, S::Play, KeyCode::Right},
        MappingCase{"play up cycles up", C::Up, S::Play, KeyCode::Up},
        MappingCase{"play down cycles down", C::Down, S::Play, KeyCode::Down},
        MappingCase{"play bottom button drops", C::South, S::Play, KeyCode::LeftAlt},
        MappingCase{"play top button falls fast", C::North, S::Play, KeyCode::Space},
        MappingCase{"play left button cycles up", C::West, S::Play, KeyCode::Up},
        MappingCase{"play right button cycles down", C::East, S::Play, KeyCode::Down},
        MappingCase{"play start pauses", C::Start, S::Play, KeyCode::P},
        MappingCase{"play back leaves", C::Back, S::Play, KeyCode::Escape},
        MappingCase{"pause start resumes", C::Start, S::Pause, KeyCode::P},
        MappingCase{"pause back leaves", C::Back, S::Pause, KeyCode::Escape},
        MappingCase{"menu up", C::Up, S::Menu, KeyCode::Up},
        MappingCase{"menu down", C::Down, S::Menu, KeyCode::Down},
        MappingCase{"menu left", C::Left, S::Menu, KeyCode::Left},
        MappingCase{"menu right", C::Right, S::Menu, KeyCode::Right},
        MappingCase{"menu start", C::Start, S::Menu, KeyCode::Return},
        MappingCase{"menu bottom button", C::South, S::Menu, KeyCode::Return},
        MappingCase{"menu back", C::Back, S::Menu, KeyCode::Escape},
        MappingCase{"menu right button", C::East, S::Menu, KeyCode::Escape},
        MappingCase{"menu top button does nothing", C::North, S::Menu, 0},
        MappingCase{"zoom counts as menu", C::Start, S::Transition, KeyCode::Return},
        MappingCase{"name box start confirms", C::Start, S::EnterName, KeyCode::Return},
        MappingCase{"name box back", C::Back, S::EnterName, KeyCode::Escape},
        MappingCase{"name box up edits, no key", C::Up, S::EnterName, 0},
        MappingCase{"name box left edits, no key", C::Left, S::EnterName, 0},
        MappingCase{"name box drop button, no key", C::South, S::EnterName, 0},
        MappingCase{"table left turns the table", C::Left, S::HighScores, KeyCode::F3},
        MappingCase{"table right turns the table", C::Right, S::HighScores, KeyCode::F3},
        MappingCase{"table start leaves", C::Start, S::HighScores, KeyCode::Escape},
        MappingCase{"table bottom button leaves", C::South, S::HighScores, KeyCode::Escape},
        MappingCase{"table up does nothing", C::Up, S::HighScores, 0}),
    LabelName{});

TEST(PadMapping, PlayFollowsTheBindingsNotTheKeys) {
  // The expectations below read the six bindings in the order left, right, up, down, top button,
  // bottom button. The left and right buttons share up's and down's bindings.
  keyBindings = {KeyCode::F1, 45, 21, 20, 44, 29};  // F1, X, Y, T, Z, left Control
  EXPECT_EQ(padKeyFor(C::Left, S::Play), KeyCode::F1);
  EXPECT_EQ(padKeyFor(C::Right, S::Play), 45);
  EXPECT_EQ(padKeyFor(C::Up, S::Play), 21);
  EXPECT_EQ(padKeyFor(C::West, S::Play), 21);
  EXPECT_EQ(padKeyFor(C::Down, S::Play), 20);
  EXPECT_EQ(padKeyFor(C::East, S::Play), 20);
  EXPECT_EQ(padKeyFor(C::North, S::Play), 44);
  EXPECT_EQ(padKeyFor(C::South, S::Play), KeyCode::LeftControl);
  // The menus keep the arrows whatever the bindings are.
  EXPECT_EQ(padKeyFor(C::Left, S::Menu), KeyCode::Left);
}

// --- Reading the pads -------------------------------------------------------------------------

class PadPollTest : public ::testing::Test {
 protected:
  // The fixture's ScriptedKeyboard and FakePad are members, built before SetUp runs, so both
  // devices are in place when Keyboard::open and Pad::open are called. Every test starts on the
  // play screen.
  void SetUp() override {
    ASSERT_TRUE(Keyboard::open());
    ASSERT_TRUE(Pad::open());
    screenState = ScreenState::Play;
  }
  void TearDown() override {
    Pad::close();
    Keyboard::close();
  }
  ScriptedKeyboard keys;
  FakePad pads;
};

TEST_F(PadPollTest, WithoutAPadTheKeyboardIsReadAsItIs) {
  keys.press(KeyCode::Left);
  Keyboard::poll();
  // With no pad plugged, padState.connected is 0 and poll leaves the keyboard's snapshot as read.
  // Across all 256 codes, only Left, pressed on the keyboard, reads as down.
  EXPECT_EQ(padState.connected, 0);
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(Keyboard::isDown(static_cast<uint8_t>(code)), code == KeyCode::Left) << code;
  }
}

TEST_F(PadPollTest, AHeldControlHoldsItsKeyUntilLetGo) {
  pads.plug();
  pads.press(PadButton::Left);
  Keyboard::poll();
  EXPECT_EQ(padState.connected, 1);
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Left));
  // Pad::holdsKey follows the pad's hold: it is true while Left is held and false once the next
  // poll sees Left released.
  EXPECT_TRUE(Pad::holdsKey(KeyCode::Left));
  pads.release(PadButton::Left);
  Keyboard::poll();
  EXPECT_FALSE(Keyboard::isDown(KeyCode::Left));
  EXPECT_FALSE(Pad::holdsKey(KeyCode::Left));
}

TEST_F(PadPollTest, TheStickActsAsTheDpad) {
  pads.plug();
  pads.stick(-20000, 0);
  Keyboard::poll();
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Left));
  // Within the let-go zone it still holds; only well back at the centre it lets go.
  pads.stick(-7000, 0);
  Keyboard::poll();
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Left));
  pads.stick(-1000, 0);
  Keyboard::poll();
  EXPECT_FALSE(Keyboard::isDown(KeyCode::Left));
}

TEST_F(PadPollTest, AControlKeepsTheKeyItWasPressedAsAcrossAScreenChange) {
  pads.plug();
  screenState = ScreenState::Menu;
  pads.press(PadButton::Start);
  Keyboard::poll();
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Return));
  // "Play" was chosen; Start is still down as the game begins and must not pause it.
  screenState = ScreenState::Play;
  Keyboard::poll();
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Return));
  EXPECT_FALSE(Keyboard::isDown(KeyCode::P));
  pads.release(PadButton::Start);
  Keyboard::poll();
  // After a release and a fresh press, Start maps by the play screen to P, and Return is no longer
  // held.
  pads.press(PadButton::Start);
  Keyboard::poll();
  EXPECT_TRUE(Keyboard::isDown(KeyCode::P));
  EXPECT_FALSE(Keyboard::isDown(KeyCode::Return));
}

// Pads are told apart by the number passed to plug. Left on pad 7 and the stick pushed down on pad
// 9 are both held as keys at once.
TEST_F(PadPollTest, SeveralPadsPlayTogetherAndOneLeavingTakesOnlyItsControls) {
  pads.plug(7);
  pads.plug(9);
  pads.press(PadButton::Left, 7);
  pads.stick(0, 30000, 9);
  Keyboard::poll();
  EXPECT_EQ(padState.connected, 2);
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Left));
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Down));
  EXPECT_EQ(Pad::takeUnplugged(), 0);

  // Unplugging pad 7 drops only its Left. takeUnplugged counts the pads pulled since it was last
  // asked and then starts again from zero.
  pads.unplug(7);
  Keyboard::poll();
  EXPECT_EQ(padState.connected, 1);
  EXPECT_FALSE(Keyboard::isDown(KeyCode::Left));
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Down));
  EXPECT_EQ(Pad::takeUnplugged(), 1);
  EXPECT_EQ(Pad::takeUnplugged(), 0) << "each pull is told once";

  // With the last pad gone, padState.held is 0, so no key is left held by a pad.
  pads.unplug(9);
  Keyboard::poll();
  EXPECT_EQ(padState.connected, 0);
  EXPECT_FALSE(Keyboard::isDown(KeyCode::Down));
  EXPECT_EQ(padState.held, 0);
}

TEST_F(PadPollTest, AKeyboardKeyAndThePadOnTheSameKeyBothCount) {
  pads.plug();
  keys.press(KeyCode::Left);
  pads.press(PadButton::Left);
  Keyboard::poll();
  pads.release(PadButton::Left);
  Keyboard::poll();
  // The pad's release takes away only its own hold. Left stays down because the keyboard snapshot
  // still has it.
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Left)) << "the keyboard's own key is still down";
}

TEST_F(PadPollTest, InTheNameBoxTheDirectionsEditOnlyWhenPressedThere) {
  pads.plug();
  pads.press(PadButton::Left);  // held from the game as it ends
  Keyboard::poll();
  screenState = ScreenState::EnterName;
  pads.press(PadButton::Up);
  Keyboard::poll();
  // Up, pressed after entering the name box, is held for name editing and gives no key. Left,
  // pressed during play, keeps counting as the Left key and not as a name control.
  EXPECT_TRUE(Pad::isHeldForName(PadControl::Up));
  EXPECT_FALSE(Keyboard::isDown(KeyCode::Up)) << "a name letter is no key";
  EXPECT_FALSE(Pad::isHeldForName(PadControl::Left));
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Left)) << "still the key it was pressed as";
}

TEST(PadDevice, APadDeviceThatCannotOpenLeavesTheKeyboardWorking) {
  ScriptedKeyboard keys;
  FakePad pads;
  pads.canOpen = false;
  pads.plug();
  pads.press(PadButton::Left);
  ASSERT_TRUE(Keyboard::open());
  // Pad::open fails, yet the keyboard keeps working and the plugged pad's Left never reaches the
  // keyboard state. Pad::close is still called after the failed open.
  EXPECT_FALSE(Pad::open());
  keys.press(KeyCode::Right);
  Keyboard::poll();
  EXPECT_TRUE(Keyboard::isDown(KeyCode::Right));
  EXPECT_FALSE(Keyboard::isDown(KeyCode::Left));
  Keyboard::close();
  Pad::close();
}

}  // namespace
