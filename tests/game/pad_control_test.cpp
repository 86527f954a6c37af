// The pad plays through the keys bound to the commands, so a pad and a keyboard that do the same
// thing at the same moments must move the falling figure in exactly the same way: at once, then
// at the repeat delay, with the fast fall, the drop and the rebound keys.

#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "game/control.h"
#include "input/key_bindings.h"
#include "input/key_codes.h"
#include "input/keyboard.h"
#include "input/pad.h"
#include "support/case_name.h"
#include "support/fake_clock.h"
#include "support/fake_pad.h"
#include "support/rules_fixture.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"

using platform::PadButton;

namespace {

// Which pad control a Hold stands for: a button, or the stick pushed towards one side.
enum class Way { Button, StickLeft, StickRight, StickUp, StickDown };

// One control held over a span of 16 ms frames, and the command whose key the keyboard player
// holds instead.
struct Hold {
  // Decides in run() which pad input is produced; the keyboard run ignores it.
  Way way;
  // Read only when way is Way::Button, because the switch in run() uses it in that case alone.
  PadButton button;
  // The keyboard run presses boundKey(binding) under the case's bindings, so a rebound case
  // presses the rebound key.
  Binding binding;
  // The span is half-open: from 2 to 40 presses the control on frames 2 to 39.
  int from;
  int to;  // exclusive
};

struct EquivalenceCase {
  const char* label;
  std::vector<Hold> holds;
  // Only the rebound cases pass a third member; the rest keep the default bindings.
  KeyBindings bindings = kDefaultKeyBindings;
};

Hold button(PadButton b, Binding binding, int from, int to) {
  return Hold{Way::Button, b, binding, from, to};
}
Hold stick(Way way, Binding binding, int from, int to) {
  // PadButton::Up only fills the struct here; run() never reads it for a stick way.
  return Hold{way, PadButton::Up, binding, from, to};
}

using Trace = std::vector<std::tuple<int32_t, int32_t, std::array<CellValue, 3>, uint8_t>>;

class PadControlTest : public ::testing::TestWithParam<EquivalenceCase> {
 protected:
  // Both runs start alike: the rules are reset, the case's bindings are set, the clock stands at
  // 50000, and the figure sits at (5, 3) with colours 1, 2, 3. That way a difference in the trace
  // can come from the input alone. The pad is plugged and opened in the keyboard run too, where it
  // simply stays released.
  Trace run(bool withPad) {
    const EquivalenceCase& c = GetParam();
    resetGameRules();
    keyBindings = c.bindings;
    clock.set(50000);
    putFigure(5, 3);
    figure.colours = {1, 2, 3};
    pads.plug();
    Pad::open();
    Trace trace;
    for (int frame = 0; frame < 60; ++frame) {
      // Everything is released at the start of each frame, so a hold ends by no longer being
      // pressed at frame `to`, and a span such as 5 to 6 is a tap of one frame.
      keys.releaseAll();
      pads.releaseAll();
      // Holds are pressed in list order, so overlapping spans press several controls in the same
      // frame.
      for (const Hold& hold : c.holds) {
        if (frame < hold.from || frame >= hold.to) continue;
        if (!withPad) {
          keys.press(boundKey(hold.binding));
          continue;
        }
        switch (hold.way) {
          case Way::Button:
            pads.press(hold.button);
            break;
          case Way::StickLeft:
            // Each push is full on one axis with a smaller value on the other, sometimes of the
            // opposite sign, so the traces match only if the pad still reads the intended side. A
            // negative y is up and a positive y is down.
            pads.stick(-32000, 3000);
            break;
          case Way::StickRight:
            pads.stick(32000, -3000);
            break;
          case Way::StickUp:
            pads.stick(2000, -32000);
            break;
          case Way::StickDown:
            pads.stick(0, 32000);
            break;
        }
      }
      // 16 ms per frame, so the 60 frames cover 960 ms, which is enough to reach the repeat delay
      // of a held move.
      clock.advance(16);
      playInput();
      gravityStep();
      // Taken after gravityStep, so each entry shows the effect of that frame's input and its fall
      // together.
      trace.emplace_back(figure.x, figure.y, figure.colours, fallStep);
    }
    // Closed, then unplugged, in the reverse order of opening, so the next run starts with the pad
    // unplugged.
    Pad::close();
    pads.unplug();
    return trace;
  }

  FakeClock clock;
  ScriptedKeyboard keys;
  FakePad pads;
};

TEST_P(PadControlTest, ThePadMovesTheFigureExactlyAsTheKeysDo) {
  // The keyboard run comes first; run() resets the game state itself, so the order of the two runs
  // does not matter.
  const Trace byKeys = run(false);
  const Trace byPad = run(true);
  ASSERT_EQ(byPad.size(), byKeys.size());
  // The script must have done something, or the comparison proves nothing.
  EXPECT_NE(byKeys.front(), byKeys.back());
  for (size_t frame = 0; frame < byKeys.size(); ++frame) {
    // The ASSERT stops at the first frame that differs and names it, rather than listing every
    // later frame that differs as a result.
    ASSERT_EQ(byPad[frame], byKeys[frame]) << "frame " << frame;
  }
}

// The keyboard run presses these through boundKey, so matching traces show that the pad follows
// the current bindings rather than fixed keys.
constexpr KeyBindings kLetters{30, 32, 17, 31, 44, 45};  // A, D, W, S, Z, X

INSTANTIATE_TEST_SUITE_P(
    Pad, PadControlTest,
    ::testing::Values(
        EquivalenceCase{"d-pad left held repeats",
                        {button(PadButton::Left, Binding::MoveLeft, 2, 40)}},
        EquivalenceCase{"d-pad right tapped twice",
                        {button(PadButton::Right, Binding::MoveRight, 1, 3),
                         button(PadButton::Right, Binding::MoveRight, 6, 8)}},
        EquivalenceCase{"d-pad up and down cycle",
                        {button(PadButton::Up, Binding::RotateLeft, 0, 12),
                         button(PadButton::Down, Binding::RotateRight, 20, 30)}},
        EquivalenceCase{"face buttons cycle",
                        {button(PadButton::West, Binding::RotateLeft, 0, 3),
                         button(PadButton::East, Binding::RotateRight, 15, 18)}},
        EquivalenceCase{"cycling blocks a move held with it",
                        {button(PadButton::Left, Binding::MoveLeft, 0, 30),
                         button(PadButton::North, Binding::MoveDown, 5, 6),
                         button(PadButton::Up, Binding::RotateLeft, 8, 20)}},
        EquivalenceCase{"top button falls fast while held",
                        {button(PadButton::North, Binding::MoveDown, 3, 20)}},
        EquivalenceCase{"bottom button drops", {button(PadButton::South, Binding::Drop, 3, 5)}},
        EquivalenceCase{"stick left and right",
                        {stick(Way::StickLeft, Binding::MoveLeft, 0, 20),
                         stick(Way::StickRight, Binding::MoveRight, 30, 50)}},
        EquivalenceCase{"stick up and down",
                        {stick(Way::StickUp, Binding::RotateLeft, 0, 10),
                         stick(Way::StickDown, Binding::RotateRight, 25, 40)}},
        EquivalenceCase{"rebound keys: moves",
                        {button(PadButton::Left, Binding::MoveLeft, 0, 20),
                         button(PadButton::Right, Binding::MoveRight, 30, 45)},
                        kLetters},
        EquivalenceCase{"rebound keys: cycles and fast fall",
                        {button(PadButton::Up, Binding::RotateLeft, 0, 3),
                         button(PadButton::East, Binding::RotateRight, 10, 12),
                         button(PadButton::North, Binding::MoveDown, 20, 30)},
                        kLetters},
        EquivalenceCase{
            "rebound keys: drop", {button(PadButton::South, Binding::Drop, 5, 6)}, kLetters}),
    LabelName{});

}  // namespace
