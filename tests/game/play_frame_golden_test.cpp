#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "game/back_stuff.h"
#include "game/cell_sprites.h"
#include "game/control.h"
#include "game/matching.h"
#include "game/particles.h"
#include "game/play_frame.h"
#include "game/playfield.h"
#include "gfx/video.h"
#include "input/keyboard.h"
#include "persist/settings.h"
#include "skin/skin_layout.h"
#include "support/bmp_writer.h"
#include "support/fake_clock.h"
#include "support/fixture_skin.h"
#include "support/scripted_keyboard.h"
#include "support/state_names.h"

namespace {

// Whole pictures of the play screen from the fixture skin, compared by checksum. Every timer is
// set to "just stepped", so nothing moves and no random number is drawn: the pictures depend on
// the drawing alone. When one changes on purpose, the test writes the new picture next to the
// temporary folder for a look before the checksum is updated.
class PlayFrameGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    installHeadlessVideo();
    installFixtureSkin();
    animationMode = AnimationFull;
    screenState = ScreenState::Play;
    presentEnabled = 1;
    Keyboard::state.fill(0);
    const SkinLayout& l = skinLayout;
    const uint32_t now = clock.now();
    playControl = PlayControl{};
    playControl.lastGravityTick = now;
    playControl.lastInputTick = now;
    scoreCounter.lastTick = now;
    removal = RemovalStep{};
    matchMarks.fill(0);
    fallStep = 1;

    playfield.fill(kEmpty);
    const int heights[kColumns] = {2, 3, 1, 0, 4, 0, 2, 5, 1, 0, 3, 2};
    for (int column = 0; column < kColumns; ++column) {
      for (int k = 0; k < heights[column]; ++k) {
        playfield[static_cast<size_t>(cellIndex(column, kRows - 1 - k))] =
            static_cast<CellValue>(1 + (column + 2 * k) % 7);
      }
    }
    for (auto& sprite : gridSprites) {
      resetSpriteAnimation(sprite);
      sprite.lastTick = now;
    }
    for (int i = 0; i < kCellCount; i += 5) {
      gridSprites[static_cast<size_t>(i)].frameOffset = (i % 4) * l.cellSize;
    }
    for (auto* set : {&figureSprites, &previewSprites}) {
      for (auto& sprite : *set) {
        resetSpriteAnimation(sprite);
        sprite.lastTick = now;
      }
    }
    for (auto& sprite : figureSprites) sprite.clipAtTop = true;
    // Top cell wholly above the area, the middle one cut in half.
    figure.colours = {5, 6, 7};
    figure.x = l.gameLeft + 4 * l.cellSize;
    figure.y = l.gameTop - 30;
    nextFigure = {2, 4, 6};
    level = 3;
    score = 1234;
    pointsWaiting = 0;
    linesToLevel = 17;

    initParticles();
    lastParticleTick = now;
    particleLastFrameOffset = 2 * l.particleHeight;
    addParticle(l.gameLeft - 2, 200, 6, 6);  // cut at the left edge
    addParticle(300, 150, 0, 12);
    addParticle(l.gameRight - 3, l.gameBottom - 4, 6, 0);  // cut at the corner

    lastBackStuffTick = now;
    backStuffLastFrameOffset = l.backStuffHeight;
    for (int i = 0; i < kBackStuffCount; ++i) {
      backStuff[static_cast<size_t>(i)] = BackStuff{
          l.gameLeft - 8 + i * 15, l.gameTop - 8 + i * 22, (i % 3) * 16, (i % 2) * 16, 1, 1, 0, 0};
    }
  }
  void TearDown() override {
    initParticles();
    removeFixtureSkin();
    screenState = ScreenState::Menu;
  }

  void addParticle(int32_t x, int32_t y, int32_t variant, int32_t frame) {
    Particle p;
    p.x = p.startX = x;
    p.y = p.startY = y;
    p.variantOffset = variant;
    p.frameOffset = frame;
    particleList.push_front(p);
  }

  void expectPicture(const char* name, uint64_t expected) {
    const uint64_t actual = pictureChecksum(backBuffer.pixels(), 640, 480);
    if (actual == expected) return;
    std::vector<uint32_t> pixels(backBuffer.pixels(), backBuffer.pixels() + 640 * 480);
    const auto path =
        std::filesystem::temp_directory_path() / (std::string("golden-") + name + ".bmp");
    writeBytes(path.string(), makeBmp24(640, 480, pixels));
    ADD_FAILURE() << name << ": checksum 0x" << std::hex << actual << ", expected 0x" << expected
                  << "; picture written to " << path;
  }

  FakeClock clock{20000};
  ScriptedKeyboard keyboard;
};

TEST_F(PlayFrameGolden, GameInProgress) {
  playFrame();
  expectPicture("play", 0xd4127c73cfff67c0);
}

// Column 7 (five cells high) loses its second cell from the bottom: the cells above it are drawn
// part of the way down, the gap shows below them.
TEST_F(PlayFrameGolden, RemovalHalfWayDown) {
  playfield[static_cast<size_t>(cellIndex(7, 16))] = kMarked;
  removal.row = 16;
  removal.columns[7] = true;
  removal.slideOffset = 8;
  removal.running = true;
  playFrame();
  expectPicture("removal", 0xbd04613bf0a92177);
}

TEST_F(PlayFrameGolden, TransitionIntoPlayLeavesTheFigureOut) {
  std::fill_n(primarySurface.pixels(), 640 * 480, 0x00303030u);
  switchState(ScreenState::Play);
  for (int frame = 0; frame < 6; ++frame) {
    clock.advance(6);
    playControl.lastGravityTick = playControl.lastInputTick = clock.now();
    transitionFrame();
  }
  expectPicture("transition", 0xae10d3739f4ea99b);
}

TEST_F(PlayFrameGolden, EnterNameDrawsNoFigure) {
  screenState = ScreenState::EnterName;
  playFrame();
  std::vector<uint32_t> withoutFigure(backBuffer.pixels(), backBuffer.pixels() + 640 * 480);
  screenState = ScreenState::Play;
  playFrame();
  const SkinLayout& l = skinLayout;
  const int x = figure.x + 10, y = l.gameTop + 5;
  EXPECT_NE(backBuffer.pixels()[y * 640 + x], withoutFigure[static_cast<size_t>(y * 640 + x)]);
}

}  // namespace
