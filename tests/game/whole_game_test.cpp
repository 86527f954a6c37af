#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
#include "support/heard_effects.h"
#include "support/rules_fixture.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"
#include "support/temp_directory.h"
#include "support/test_data.h"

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

// The field row by row (one character per cell), the falling and the next figure, the numbers
// shown and the points still to count up.
std::string traceLine(int frame) {
  std::string line = "frame " + std::to_string(frame) + " score " + std::to_string(score) +
                     " waiting " + std::to_string(pointsWaiting) + " level " +
                     std::to_string(level) + " lines " + std::to_string(linesToLevel) + " figure " +
                     std::to_string(figureColumn());
  for (CellValue v : figure.colours) line += static_cast<char>('0' + v);
  line += " next ";
  for (CellValue v : nextFigure) line += static_cast<char>('0' + v);
  line += " field ";
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const CellValue v = playfield[cellIndex(column, row)];
      line += v == kEmpty ? '.' : v == kMarked ? '*' : static_cast<char>('0' + v);
    }
    if (row + 1 < kRows) line += '/';
  }
  return line;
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
  // With a trace, each new figure adds a line of what a player sees at that moment.
  GameRecord play(int maxFrames, std::vector<std::string>* trace = nullptr) {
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
      if (newFigure && trace != nullptr) {
        trace->push_back(traceLine(record.frames) + " heard " + heardSince());
      }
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

  // The effects since the last call as letters: Fell, Crush, Rotate, cLick.
  std::string heardSince() {
    std::string letters;
    for (int effect : ears.take()) letters += "FCRL"[effect];
    return letters;
  }

  TempDirectory folder;
  HeardEffects ears;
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

// The same game, landing by landing, against the one recorded when the rules were last checked
// by hand: any change to matching, removal, chains, scoring, levels, the figures drawn or the
// timing, and any effect heard or missed, shows here as the first line that differs.
TEST_F(WholeGameTest, FollowsTheRecordedGame) {
  difficulty = 1;
  level = 1;
  std::vector<std::string> trace;
  ASSERT_TRUE(ears.ready());
  play(200000, &trace);
  trace.push_back(std::string("end ") + (screenState == ScreenState::EnterName ? "name" : "table") +
                  " score " + std::to_string(score) + " level " + std::to_string(level));

  std::vector<std::string> recorded;
  std::ifstream in(testDataPath("game/data/whole_game_trace.txt"));
  for (std::string line; std::getline(in, line);) recorded.push_back(line);
  if (trace == recorded) return;
  const auto written = std::filesystem::temp_directory_path() / "whole_game_trace.txt";
  std::ofstream out(written);
  for (const std::string& line : trace) out << line << '\n';
  size_t first = 0;
  while (first < trace.size() && first < recorded.size() && trace[first] == recorded[first])
    ++first;
  ADD_FAILURE() << "the game differs from the recorded one at line " << first + 1
                << ":\n  now:      " << (first < trace.size() ? trace[first] : "(ended)")
                << "\n  recorded: " << (first < recorded.size() ? recorded[first] : "(ended)")
                << "\nthis game is written to " << written;
}

}  // namespace
