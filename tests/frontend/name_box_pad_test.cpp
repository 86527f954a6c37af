#include "frontend/name_box_pad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/keyboard.h"
#include "input/pad.h"
#include "persist/name_entry.h"
#include "support/case_name.h"
#include "support/fake_clock.h"
#include "support/fake_pad.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"

using platform::PadButton;

namespace {

// Up and down turn the last letter through A-Z, space, 0-9 and round; right starts a new letter;
// left takes one back. A held direction steps once at the press, again after 400 ms, then every
// 110 ms, like a held key.
struct Hold {
  PadButton button;
  int ms;  // how long it stays down, read every millisecond
  int gap = 1;
};

struct NameCase {
  const char* label;
  std::vector<Hold> holds;
  const char* text;  // the name box's text, cursor included
};

const NameCase kNameCases[] = {
    {"up on an empty name", {{PadButton::Up, 1}}, "A_"},
    {"down on an empty name", {{PadButton::Down, 1}}, "A_"},
    {"down from A turns round to 9", {{PadButton::Up, 1}, {PadButton::Down, 1}}, "9_"},
    {"up then down comes back",
     {{PadButton::Up, 1}, {PadButton::Up, 1}, {PadButton::Down, 1}},
     "A_"},
    {"right starts a new letter", {{PadButton::Up, 1}, {PadButton::Right, 1}}, "AA_"},
    {"left takes a letter back",
     {{PadButton::Up, 1}, {PadButton::Right, 1}, {PadButton::Left, 1}},
     "A_"},
    {"three quick taps are three steps",
     {{PadButton::Up, 5, 5}, {PadButton::Up, 5, 5}, {PadButton::Up, 5, 5}},
     "C_"},
    {"held up to the first repeat", {{PadButton::Up, 400}}, "A_"},
    {"held just past the first repeat", {{PadButton::Up, 401}}, "B_"},
    {"held up to the second repeat", {{PadButton::Up, 511}}, "B_"},
    {"held just past the second repeat", {{PadButton::Up, 512}}, "C_"},
    {"held down past two repeats", {{PadButton::Up, 1}, {PadButton::Down, 512}}, "7_"},
};

class NameBoxPadTest : public ::testing::TestWithParam<NameCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Keyboard::open());
    ASSERT_TRUE(Pad::open());
    pads.plug();
    screenState = ScreenState::EnterName;
    resetNameEntry();
  }
  void TearDown() override {
    Pad::close();
    Keyboard::close();
  }

  void frame() {
    Keyboard::poll();
    nameBoxPadInput();
  }

  FakeClock clock{5000};
  ScriptedKeyboard keys;
  FakePad pads;
};

TEST_P(NameBoxPadTest, EditsTheNameAsAHeldKeyWould) {
  for (const Hold& hold : GetParam().holds) {
    pads.press(hold.button);
    frame();
    for (int ms = 0; ms < hold.ms; ++ms) {
      clock.advance(1);
      frame();
    }
    pads.release(hold.button);
    for (int ms = 0; ms < hold.gap; ++ms) {
      clock.advance(1);
      frame();
    }
  }
  EXPECT_EQ(std::string(nameBuffer.text.data()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Pad, NameBoxPadTest, ::testing::ValuesIn(kNameCases), LabelName{});

}  // namespace
