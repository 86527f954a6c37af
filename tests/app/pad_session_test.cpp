// A player with a pad and no keyboard, through the whole program: every menu page, a whole game,
// the name box and the table, and a pad pulled out and plugged in again.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <ostream>
#include <string>

#include "app/shell.h"
#include "input/pad.h"
#include "persist/name_entry.h"
#include "skin/skin_layout.h"
#include "support/case_name.h"
#include "support/complete_skin.h"
#include "support/fake_clock.h"
#include "support/fake_pad.h"
#include "support/fixture_skin.h"
#include "support/scripted_keyboard.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"

using platform::EventType;
using platform::PadButton;

namespace {

// A window system that shows the window at once and then, before each frame of the main loop,
// runs the next step of a script; it closes the window when the script is done or runs too long.
class ScriptedSession final : public platform::WindowSystem {
 public:
  using Step = std::function<bool()>;  // true once the step is done

  ScriptedSession() { platform::setWindowSystem(this); }
  ~ScriptedSession() override { platform::setWindowSystem(nullptr); }

  std::deque<Step> steps;
  std::function<void()> beforeFrame;
  int frames = 0;
  int frameLimit = 60000;

  bool createWindow(const char*, int, int) override { return exists_ = true; }
  void destroyWindow() override { exists_ = false; }
  bool windowExists() const override { return exists_; }
  bool pollEvent(platform::Event& event) override {
    if (!shown_) {
      shown_ = true;
      event = platform::Event{EventType::Restored};
      return true;
    }
    if (steps.empty() || frames >= frameLimit) {
      event = platform::Event{EventType::Close};
      return true;
    }
    ++frames;
    if (beforeFrame) beforeFrame();
    if (steps.front()()) steps.pop_front();
    return false;
  }
  void waitEvent() override {}
  int desktopDepth() override { return 32; }
  int desktopWidth() override { return 1280; }
  void showErrorBox(const char* text) override { ADD_FAILURE() << "error box: " << text; }
  void centreWindow() override {}
  void clientOrigin(int& x, int& y) override { x = y = 0; }
  void setCursorHidden(bool) override {}
  bool openUrl(const char*) override { return true; }
  void setTextInput(bool) override {}

 private:
  bool exists_ = false;
  bool shown_ = false;
};

class PadSession : public ::testing::Test {
 protected:
  void SetUp() override {
    writeCompleteSkin(folder.root() / "Skins" / "Jungle.zip");
    installHeadlessVideo();
    session.beforeFrame = [this] { clock.advance(16); };
    pads.plug();
  }

  // Pressed for three frames, then let go for three.
  void tap(PadButton button, int times = 1) {
    for (int i = 0; i < times; ++i) {
      session.steps.push_back([this, button, frame = 0]() mutable {
        if (frame == 0) pads.press(button);
        if (frame == 3) pads.release(button);
        return ++frame > 6;
      });
    }
  }
  void waitFor(ScreenState state) {
    session.steps.push_back([state] { return screenState == state; });
  }
  void then(std::function<void()> check) {
    session.steps.push_back([check] {
      check();
      return true;
    });
  }

  SkinSandbox folder;
  ScriptedSession session;
  FakeClock clock{5000};
  ScriptedKeyboard keyboard;  // nothing is ever pressed on it
  FakePad pads;
};

// Plays until the game is over with the pad alone: each figure is turned with the face buttons,
// steered with the d-pad or the stick to a column of its own, then dropped or brought down fast.
struct PadBot {
  FakePad& pads;
  int figures = 0;
  int moves = 0;
  int rotations = 0;
  int32_t lastX = 0;
  int32_t lastY = 1 << 30;
  std::array<CellValue, 3> lastColours{};
  int turnsWanted = 0;
  int turnsDone = 0;
  int target = 0;
  int frameOfFigure = 0;

  bool step() {
    if (screenState != ScreenState::Play) return screenState != ScreenState::Transition;
    if (figure.x != lastX) ++moves;
    if (figure.colours != lastColours) {
      ++rotations;
      ++turnsDone;
    }
    if (figure.y < lastY) {
      ++figures;
      target = (figures * 5) % kColumns;
      turnsWanted = figures % 3;
      turnsDone = 0;
      frameOfFigure = 0;
    }
    lastX = figure.x;
    lastY = figure.y;
    lastColours = figure.colours;
    ++frameOfFigure;

    pads.releaseAll();
    const int column = (figure.x - skinLayout.gameLeft) / skinLayout.cellSize;
    const bool byStick = figures % 2 == 0;
    if (turnsDone < turnsWanted) {
      if (frameOfFigure % 2 == 0) pads.press(figures % 2 ? PadButton::West : PadButton::East);
    } else if (column != target && frameOfFigure < 120) {
      const bool left = column > target;
      if (byStick) {
        pads.stick(left ? -30000 : 30000, 2500);
      } else {
        pads.press(left ? PadButton::Left : PadButton::Right);
      }
    } else {
      pads.press(figures % 2 ? PadButton::South : PadButton::North);
    }
    return false;
  }
};

TEST_F(PadSession, APlayerWithOnlyAPadGoesThroughEveryPageAWholeGameAndTheNameBox) {
  // Main page to the options page and one option changed there.
  tap(PadButton::Down, 3);
  tap(PadButton::South);
  then([] {
    EXPECT_EQ(menu.menuPage, 1);
    EXPECT_EQ(animationMode, 2);
  });
  tap(PadButton::Right);
  then([] { EXPECT_EQ(animationMode, 3); });
  // The controls page: a row can be chosen, but a binding is taken from the keyboard only, so
  // Back gives up the capture and steps back with the binding as it was.
  tap(PadButton::Down, 5);
  tap(PadButton::Start);
  then([] {
    EXPECT_EQ(menu.menuPage, 2);
    EXPECT_EQ(padState.connected, 1);
  });
  tap(PadButton::Down);
  tap(PadButton::Start);
  then([] { EXPECT_EQ(menu.capturing, 1); });
  tap(PadButton::Back);
  then([] {
    EXPECT_EQ(menu.capturing, 0);
    EXPECT_EQ(menu.menuPage, 1);
    EXPECT_EQ(keyBindings, kDefaultKeyBindings);
  });
  tap(PadButton::East);
  then([] { EXPECT_EQ(menu.menuPage, 0); });
  // The table, turned to the next difficulty and left.
  tap(PadButton::Down, 5);
  tap(PadButton::Start);
  waitFor(ScreenState::HighScores);
  tap(PadButton::Left);
  then([] { EXPECT_EQ(difficulty, 1); });
  tap(PadButton::Back);
  waitFor(ScreenState::Menu);
  // A game; Start, still down as it begins, must not pause it.
  tap(PadButton::Start);
  waitFor(ScreenState::Play);
  PadBot bot{pads};
  session.steps.push_back([&bot] { return bot.step(); });
  then([&] {
    EXPECT_EQ(screenState, ScreenState::EnterName);
    EXPECT_GT(bot.figures, 10);
    EXPECT_GT(bot.moves, 10);
    EXPECT_GT(bot.rotations, 5);
    pads.releaseAll();
  });
  // "BO": up brings "A", up again "B", right a new "A", then up to "O"; a wrong letter taken back.
  tap(PadButton::Up, 2);
  tap(PadButton::Right);
  tap(PadButton::Up, 14);
  tap(PadButton::Right);
  tap(PadButton::Left);
  then([] { EXPECT_STREQ(nameBuffer.text.data(), "BO_"); });
  tap(PadButton::Start);
  waitFor(ScreenState::HighScores);
  then([] { EXPECT_STREQ(highScores[markedRow].name.data(), "BO"); });
  tap(PadButton::Back);
  waitFor(ScreenState::Menu);

  EXPECT_EQ(runGame(), 0);
  EXPECT_TRUE(session.steps.empty()) << "the script stopped with " << session.steps.size()
                                     << " steps left after " << session.frames << " frames";
}

TEST_F(PadSession, HoldingADirectionInTheNameBoxRunsThroughTheLetters) {
  session.steps.push_back([] {
    screenState = ScreenState::EnterName;
    resetNameEntry();
    return true;
  });
  // Held for a second: one letter at the press, the next after the pause, then one every little
  // while.
  session.steps.push_back([this, frame = 0]() mutable {
    pads.press(PadButton::Up);
    return ++frame > 62;
  });
  then([this] {
    pads.release(PadButton::Up);
    const char last = nameBuffer.text[0];
    EXPECT_GT(last, 'E');
    EXPECT_LT(last, 'L');
  });
  EXPECT_EQ(runGame(), 0);
}

struct UnplugCase {
  const char* label;
  // Frames from pressing Start on "Play" to pulling the pad out; -1: before pressing it.
  int unplugAfter;
  ScreenState atUnplug;
  ScreenState afterUnplug;
  ScreenState afterStart;  // the pad plugged in again, Start pressed once
};

void PrintTo(const UnplugCase& c, std::ostream* out) {
  *out << c.label;
}

class PadUnplugTest : public PadSession, public ::testing::WithParamInterface<UnplugCase> {};

TEST_P(PadUnplugTest, APadPulledOutPausesAGameAndStartGoesOnAfterPluggingItBack) {
  const UnplugCase& c = GetParam();
  session.steps.push_back([this, &c, frame = 0]() mutable {
    if (c.unplugAfter >= 0 && frame == 0) pads.press(PadButton::Start);
    if (frame == 3) pads.release(PadButton::Start);
    if (frame++ < c.unplugAfter) return false;
    EXPECT_EQ(screenState, c.atUnplug);
    pads.unplug();
    return true;
  });
  session.steps.push_back([n = 40]() mutable { return --n < 0; });
  then([&c] { EXPECT_EQ(screenState, c.afterUnplug); });
  session.steps.push_back([this] {
    pads.plug();
    return true;
  });
  tap(PadButton::Start);
  session.steps.push_back([n = 30]() mutable { return --n < 0; });
  then([&c] { EXPECT_EQ(screenState, c.afterStart); });
  EXPECT_EQ(runGame(), 0);
  EXPECT_TRUE(session.steps.empty());
}

INSTANTIATE_TEST_SUITE_P(Pad, PadUnplugTest,
                         ::testing::Values(UnplugCase{"in the menu", -1, ScreenState::Menu,
                                                      ScreenState::Menu, ScreenState::Play},
                                           UnplugCase{"during the zoom into a game", 2,
                                                      ScreenState::Transition, ScreenState::Pause,
                                                      ScreenState::Play},
                                           UnplugCase{"in play", 60, ScreenState::Play,
                                                      ScreenState::Pause, ScreenState::Play}),
                         LabelName{});

}  // namespace
