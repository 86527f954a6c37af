#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "game/control.h"
#include "game/matching.h"
#include "input/key_codes.h"
#include "persist/high_scores.h"
#include "persist/name_entry.h"
#include "persist/settings.h"
#include "support/fake_clock.h"
#include "support/rules_fixture.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"
#include "support/temp_directory.h"

namespace {

using Colours = std::array<CellValue, 3>;

Colours rotatedLeft(Colours c, int times) {
  for (int i = 0; i < times; ++i) c = {c[1], c[2], c[0]};
  return c;
}

// How many cells a placement would put into runs at once (the bot's only judgement).
int cellsInRuns(const Playfield& field) {
  std::array<bool, kCellCount> inRun{};
  auto at = [&](int c, int r) { return field[cellIndex(c, r)]; };
  auto triple = [&](int c1, int r1, int c2, int r2, int c3, int r3) {
    const CellValue v = at(c1, r1);
    if (v == kEmpty || v == kMarked || at(c2, r2) != v || at(c3, r3) != v) return;
    inRun[cellIndex(c1, r1)] = inRun[cellIndex(c2, r2)] = inRun[cellIndex(c3, r3)] = true;
  };
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 3; r < kRows; ++r) {
      if (r >= 4 && r <= 16) triple(c, r - 1, c, r, c, r + 1);
      if (c >= 1 && c <= 10) triple(c - 1, r, c, r, c + 1, r);
      if (c >= 1 && c <= 10 && r >= 4 && r <= 16) {
        triple(c - 1, r - 1, c, r, c + 1, r + 1);
        triple(c + 1, r - 1, c, r, c - 1, r + 1);
      }
    }
  }
  return static_cast<int>(std::count(inRun.begin(), inRun.end(), true));
}

int topOfColumn(int column) {
  int row = 0;
  while (row < kRows && playfield[cellIndex(column, row)] == kEmpty) ++row;
  return row;
}

// A player that picks the column and turn giving the most cells in runs, then steers there with
// the keys; once told to give up it drops everything straight down the middle.
struct Player {
  ScriptedKeyboard& keys;
  bool givingUp = false;
  int targetColumn = 5;
  Colours targetColours{};

  void choose() {
    targetColumn = 5;
    targetColours = figure.colours;
    if (givingUp) return;
    int best = -1;
    for (int column = 0; column < kColumns; ++column) {
      // Keep to columns the figure can reach without brushing a tall stack.
      bool reachable = true;
      for (int c = std::min(column, 5); c <= std::max(column, 5); ++c) {
        reachable = reachable && topOfColumn(c) > 5;
      }
      const int top = topOfColumn(column);
      if (!reachable || top < 3) continue;
      for (int turns = 0; turns < 3; ++turns) {
        const Colours colours = rotatedLeft(figure.colours, turns);
        Playfield trial = playfield;
        for (int i = 0; i < 3; ++i) {
          if (top - 3 + i >= 0) trial[cellIndex(column, top - 3 + i)] = colours[i];
        }
        const int value = cellsInRuns(trial) * 100 + top * 3 - turns;
        if (value > best) {
          best = value;
          targetColumn = column;
          targetColours = colours;
        }
      }
    }
  }

  void steer(bool newFigure) {
    keys.releaseAll();
    if (newFigure) {
      choose();
      return;  // one frame with every key up clears the latches
    }
    if (figure.colours != targetColours) {
      keys.press(KeyCode::Up);
    } else if (figureColumn() < targetColumn) {
      keys.press(KeyCode::Right);
    } else if (figureColumn() > targetColumn) {
      keys.press(KeyCode::Left);
    } else {
      keys.press(KeyCode::LeftAlt);
    }
  }
};

int colouredCells() {
  return static_cast<int>(std::count_if(playfield.begin(), playfield.end(),
                                        [](CellValue v) { return v != kEmpty && v != kMarked; }));
}

struct GameRecord {
  int figures = 0;
  int moves = 0;
  int rotations = 0;
  int removals = 0;
  int chains = 0;
  int8_t startLevel = 0;
  int frames = 0;
};

class WholeGameTest : public ::testing::Test {
 protected:
  void SetUp() override { resetGameRules(); }

  // Frames of 20 ms until the game ends; the player gives up after the level has risen twice.
  GameRecord play(int maxFrames) {
    GameRecord record;
    screenState = ScreenState::Menu;
    startGame();
    screenState = ScreenState::Play;
    record.startLevel = level;
    Player player{keys};
    bool newFigure = true;
    for (; record.frames < maxFrames && screenState == ScreenState::Play; ++record.frames) {
      clock.advance(20);
      player.givingUp = level >= record.startLevel + 2 || level == 10;
      player.steer(newFigure);
      const Figure before = figure;
      playInput();
      if (figure.x != before.x) ++record.moves;
      if (figure.colours != before.colours) ++record.rotations;
      const int32_t yBefore = figure.y;
      gravityStep();
      newFigure = figure.y < yBefore;
      if (newFigure) ++record.figures;
      const int colouredBefore = colouredCells();
      const bool wasRunning = removal.running;
      removalStep();
      if (wasRunning && !removal.running) ++record.removals;
      // A removal step itself never loses a coloured cell; only new runs found after it do.
      if (colouredCells() < colouredBefore) ++record.chains;
      scoreStep();
    }
    return record;
  }

  TempDirectory folder;
  FakeClock clock{123456};
  ScriptedKeyboard keys;
};

std::vector<uint8_t> slot(const std::string& name, uint8_t slotLevel, int32_t slotScore) {
  std::vector<uint8_t> bytes;
  for (size_t k = 0; k < 16; ++k) {
    bytes.push_back(static_cast<uint8_t>(~(k < name.size() ? static_cast<uint8_t>(name[k]) : 0)));
  }
  bytes.push_back(static_cast<uint8_t>(slotLevel ^ 0x36));
  bytes.insert(bytes.end(), 3, 0);
  const uint32_t scrambled = static_cast<uint32_t>(slotScore) ^ 0x829860A1u;
  for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(scrambled >> (8 * k)));
  return bytes;
}

TEST_F(WholeGameTest, GamesArePlayedToTheEndAndAGoodResultReachesItsTable) {
  difficulty = 1;
  level = 1;
  const GameRecord first = play(200000);
  ASSERT_NE(screenState, ScreenState::Play) << "the game did not end";
  EXPECT_GT(first.figures, 20);
  EXPECT_GT(first.moves, 0);
  EXPECT_GT(first.rotations, 0);
  EXPECT_GT(first.removals, 0);
  EXPECT_GT(first.chains, 0);
  EXPECT_GE(level, 3);
  EXPECT_EQ(pointsWaiting, 0);
  ASSERT_EQ(screenState, ScreenState::EnterName);
  const int32_t finalScore = score;
  const int8_t finalLevel = level;
  EXPECT_GT(finalScore, 150 * 4);  // two levels of 50 lines, each line 3 cells and 9 points

  // The name box: the player types a name and confirms it at once.
  std::snprintf(nameBuffer.text.data(), nameBuffer.text.size(), "Rowan_");
  nameBuffer.length = 6;
  saveNewHighScore();
  std::vector<uint8_t> expected;
  int place = 0;
  while (place < 10 && finalScore < 1000 - 100 * place) ++place;
  for (int i = 0; i < 10; ++i) {
    const std::vector<uint8_t> bytes =
        i == place  ? slot("Rowan", static_cast<uint8_t>(finalLevel), finalScore)
        : i < place ? slot("Marrowdene", 1, 1000 - 100 * i)
                    : slot("Marrowdene", 1, 1000 - 100 * (i - 1));
    expected.insert(expected.end(), bytes.begin(), bytes.end());
  }
  std::ifstream in("Scores/ESt.hs", std::ios::binary);
  EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), expected);
  EXPECT_FALSE(std::filesystem::exists("Scores/VESt.hs"));

  // Behind the name box the frame runs on: a running removal finishes, the figure stays put.
  screenState = ScreenState::EnterName;
  const Figure last = figure;
  for (int i = 0; i < 100; ++i) {
    clock.advance(20);
    playInput();
    gravityStep();
    removalStep();
    scoreStep();
  }
  EXPECT_FALSE(removal.running);
  EXPECT_EQ(std::count(playfield.begin(), playfield.end(), kMarked), 0);
  EXPECT_EQ(figure.y, last.y);

  // The next game starts at the level the last one reached.
  const GameRecord second = play(200000);
  EXPECT_EQ(second.startLevel, finalLevel);
  EXPECT_NE(screenState, ScreenState::Play);
}

}  // namespace
