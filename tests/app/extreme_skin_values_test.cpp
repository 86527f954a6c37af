#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/screen_state.h"
#include "app/startup.h"
#include "game/particles.h"
#include "game/playfield.h"
#include "persist/settings.h"
#include "skin/skin_layout.h"
#include "support/case_name.h"
#include "support/complete_skin.h"
#include "support/error_box_recorder.h"
#include "support/every_key_skin_ini.h"
#include "support/fake_clock.h"
#include "support/quiet_video_output.h"
#include "support/scripted_keyboard.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"

namespace {

// Values a skin from the internet may hold: the reader's limits and beyond, the edges of the
// sane range, and zero. Built with the sanitizers, a single overflow on any screen ends the run.
struct ExtremeCase {
  const char* label;
  const char* sizes;  // also every glyph width of both fonts
  const char* positions;
};

void PrintTo(const ExtremeCase& c, std::ostream* out) {
  *out << c.label;
}

std::string widthList(const std::string& width) {
  std::string text = width;
  for (int i = 1; i < kGlyphCount; ++i) text += "," + width;
  return text;
}

class ExtremeSkinValues : public ::testing::TestWithParam<ExtremeCase> {
 protected:
  void SetUp() override {
    sandbox.addSkin("Jungle.zip", completeSkinItems());
    sandbox.addSkin("Space.zip", completeSkinItems());
    const ExtremeCase& c = GetParam();
    sandbox.addSkin("Extreme.zip", {{"Skin.ini", everyKeySkinIni(c.sizes, c.positions)},
                                    {"Font1.fs", widthList(c.sizes)},
                                    {"Font2.fs", widthList(c.sizes)}});
    sandbox.useSkin("Extreme.zip");
    settings.animationMode = AnimationFull;
  }
  void TearDown() override { shutDown(); }

  // A few frames of the state, far enough apart that every timer steps in each.
  void runFrames(ScreenState state, int count = 6) {
    for (int i = 0; i < count; ++i) {
      screenState = state;
      runFrame();
      clock.advance(160);
    }
  }

  SkinSandbox sandbox;
  ErrorBoxRecorder recorder;
  QuietVideoOutput video;
  ScriptedKeyboard keys;
  FakeClock clock;
};

TEST_P(ExtremeSkinValues, EveryScreenDraws) {
  fullScreen = 0;
  ASSERT_TRUE(startUp());
  ASSERT_EQ(currentSkin->name, "Extreme.zip");

  for (uint8_t page = 0; page < 3; ++page) {
    menuPage = page;
    runFrames(ScreenState::Menu);
  }

  startGame();
  for (int column = 0; column < kColumns; ++column) {
    for (int row = kRows - 4; row < kRows; ++row) {
      playfield[cellIndex(column, row)] = static_cast<CellValue>(1 + (column + row) % 7);
    }
  }
  // Every cell starts its animation at the next step, and every cell throws its particles.
  for (CellSprite& sprite : gridSprites) sprite.trigger = 50;
  for (int column = 0; column < kColumns; ++column) burstAt(column, kRows - 1);
  runFrames(ScreenState::Play, 20);
  runFrames(ScreenState::Pause);

  std::strcpy(nameBuffer.text.data(), "EXTREME_");
  nameBuffer.length = 8;
  runFrames(ScreenState::EnterName);
  markedRow = 0;
  runFrames(ScreenState::HighScores);

  switchState(ScreenState::Menu);
  runFrames(ScreenState::Transition, 20);

  EXPECT_TRUE(recorder.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremeSkinValues,
    ::testing::Values(
        ExtremeCase{"ten digits", "9999999999", "9999999999"},
        ExtremeCase{"ten negative digits", "-9999999999", "-9999999999"},
        ExtremeCase{"largest sizes at the lowest positions", "2147483647", "-2147483648"},
        ExtremeCase{"lowest sizes at the largest positions", "-2147483648", "2147483647"},
        ExtremeCase{"zero", "0", "0"}, ExtremeCase{"just past the range", "4097", "4097"},
        ExtremeCase{"just below the range", "-4097", "-4097"},
        ExtremeCase{"the edges of the range", "4096", "-4096"},
        ExtremeCase{"minus one", "-1", "-1"}, ExtremeCase{"one", "1", "1"}),
    LabelName());

}  // namespace
