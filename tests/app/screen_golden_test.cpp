/*
 * Each case's arrange runs after SetUp has reset rules, skin, text, settings and menu, so it only
 * sets what differs from those defaults. Then the test clears the 640 by 480 back buffer, runs one
 * frame and checksums it. The shared timers are all set from the one FakeClock reading, so the
 * frame sees no elapsed time. On a mismatch the frame is saved as a 24-bit BMP named after the
 * label before the case fails. TearDown empties the skin and music lists, so every case starts
 * from the same two entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/screen_state.h"
#include "core/shared_state.h"
#include "game/cell_sprites.h"
#include "game/particles.h"
#include "game/playfield.h"
#include "gfx/video.h"
#include "persist/settings.h"
#include "skin/skin_layout.h"
#include "support/bmp_writer.h"
#include "support/case_name.h"
#include "support/fake_clock.h"
#include "support/fixture_skin.h"
#include "support/rules_fixture.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"

namespace {

// Every screen a player reads text on, drawn by the frame of its state from the fixture skin and
// its bit-pattern fonts, compared by checksum: a wrong line, value, highlight, font, place or
// order shows. Timers are all "just stepped", so nothing moves and no random number is drawn.
// When a picture changes on purpose, the test writes it to the temporary folder for a look
// before its checksum is updated.
struct ScreenCase {
  const char* label;
  std::function<void()> arrange;
  uint64_t checksum;
};

// Sets only the menu page and the cursor row; the shared menu fields have already been cleared by
// resetMenu in SetUp.
void onMenuPage(uint8_t page, int32_t cursor) {
  screenState = ScreenState::Menu;
  menu.menuPage = page;
  menu.menuCursor = cursor;
}

// Fills all ten rows with names of different lengths, scores falling by 9000 from 98765 to 17765,
// and levels falling from 10 to 1.
void fillHighScores() {
  const char* names[] = {"Ada", "Brindle", "Cas", "Dorotea Quill", "E",
                         "Fen", "Gus",     "Hal", "Iva",           "Jo"};
  for (int i = 0; i < 10; ++i) {
    HighScoreEntry& entry = highScores[static_cast<size_t>(i)];
    // Clearing the entry first zeroes the name bytes, so the last byte stays a terminator even
    // when strncpy stops at size minus one without writing one.
    entry = HighScoreEntry{};
    std::strncpy(entry.name.data(), names[i], entry.name.size() - 1);
    entry.score = 98765 - 9000 * i;
    entry.level = static_cast<uint8_t>(10 - i);
  }
}

void inAGame() {
  // Column 9 is full to the top, as after the landing that ends a game.
  placeCells({{0, 17, 1}, {1, 17, 2}, {2, 17, 3}, {3, 16, 4}, {3, 17, 5}, {11, 17, 7}});
  for (int row = 0; row < kRows; ++row) {
    // Colours cycle 1, 2, 3 from the top row down, so row 3 is 1 again.
    placeCells({{9, row, static_cast<CellValue>(1 + row % 3)}});
  }
  figure.colours = {1, 2, 3};
  putFigure(6, 4);
  nextFigure = {4, 5, 6};
  level = 4;
  score = 4321;
  // The name_entry, play and pause cases share this board, so their pictures differ only in what
  // their state draws.
  linesToLevel = 12;
}

const ScreenCase kScreens[] = {
    {"main_page",
     [] {
       onMenuPage(0, 2);
       level = 3;
       difficulty = 1;
     },
     0x652014b8d3f1822d},
    {"main_page_last_line", [] { onMenuPage(0, 8); }, 0xe2f3f4ec37ff153},
    {"options_page",
     [] {
       onMenuPage(1, 2);
       animationMode = AnimationBlox;
       soundOn = 0;
       musicOption = 1;
     },
     0xf2a8f586fb62def},
    {"options_page_no_music",
     [] {
       onMenuPage(1, 6);
       // Drops the song that SetUp selected, so the page is drawn with no current music.
       currentMusic = nullptr;
       musicOption = 2;
     },
     0x5fa386e3fe2cbaac},
    {"controls_page", [] { onMenuPage(2, 4); }, 0x44106aa2828d51bc},
    {"controls_page_capturing",
     [] {
       onMenuPage(2, 1);
       keyBindings[5] = 0x39;  // Drop on Space
       menu.capturing = 1;
       menu.captureIndex = 1;
     },
     0x507647ece82ceeca},
    {"high_scores",
     [] {
       screenState = ScreenState::HighScores;
       difficulty = 2;
       fillHighScores();
       markedRow = 3;
     },
     0x6aa16ac1cdb02025},
    {"name_entry",
     [] {
       inAGame();
       screenState = ScreenState::EnterName;
       std::snprintf(nameBuffer.text.data(), nameBuffer.text.size(), "Quill_");
       nameBuffer.length = 6;
     },
     0xea3ada339f452018},
    {"play",
     [] {
       inAGame();
       screenState = ScreenState::Play;
     },
     0xdab339e3e88e8e7a},
    {"pause",
     [] {
       inAGame();
       screenState = ScreenState::Pause;
     },
     0x7cc6fdf85b345265},
};

class ScreenGolden : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    installHeadlessVideo();
    resetGameRules();
    installFixtureSkin();
    installFixtureText();
    resetSettings();
    resetMenu();
    // With presenting off, the frame is only drawn into the back buffer, and the test reads it
    // from there.
    presentEnabled = 0;
    addFileName(skinList, "Fixture.zip");
    currentSkin = skinList.first;
    addFileName(musicList, "Harbour.xm");
    currentMusic = musicList.first;

    // Every timer gets the same reading and the clock is never advanced, so each elapsed time is
    // zero.
    const uint32_t now = clock.now();
    playControl.lastGravityTick = playControl.lastInputTick = now;
    scoreCounter.lastTick = now;
    lastBackStuffTick = now;
    lastParticleTick = now;
    initParticles();
    // Fixed places and frames: item 0 sits at (30, 40), item 1 at (63, 64); both frame offsets
    // step by 16.
    for (int i = 0; i < kBackStuffCount; ++i) {
      backStuff[static_cast<size_t>(i)] =
          BackStuff{30 + i * 33, 40 + i * 24, (i % 3) * 16, (i % 2) * 16, 1, 1, 0, 0};
    }
    for (auto* set : {&figureSprites, &previewSprites}) {
      for (auto& sprite : *set) {
        resetSpriteAnimation(sprite);
        sprite.lastTick = now;
      }
    }
    for (auto& sprite : gridSprites) {
      resetSpriteAnimation(sprite);
      sprite.lastTick = now;
    }
  }
  void TearDown() override {
    // Clearing the lists and nulling the current pointers stops the next case's SetUp from adding
    // to entries left behind by this one.
    clearFileList(skinList);
    clearFileList(musicList);
    currentSkin = currentMusic = nullptr;
    removeFixtureSkin();
    screenState = ScreenState::Menu;
  }

  FakeClock clock{50000};
  ScriptedKeyboard keyboard;
};

TEST_P(ScreenGolden, LooksAsRecorded) {
  const ScreenCase& c = GetParam();
  c.arrange();
  // Zeroing first makes pixels the frame does not touch the same on every run.
  std::fill_n(backBuffer.pixels(), 640 * 480, 0u);
  runFrame();
  const uint64_t actual = pictureChecksum(backBuffer.pixels(), 640, 480);
  if (actual == c.checksum) return;
  std::vector<uint32_t> pixels(backBuffer.pixels(), backBuffer.pixels() + 640 * 480);
  const auto path =
      std::filesystem::temp_directory_path() / (std::string("golden-") + c.label + ".bmp");
  writeBytes(path.string(), makeBmp24(640, 480, pixels));
  ADD_FAILURE() << c.label << ": checksum 0x" << std::hex << actual << ", expected 0x" << c.checksum
                << "; picture written to " << path;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenGolden, ::testing::ValuesIn(kScreens), LabelName());

}  // namespace
