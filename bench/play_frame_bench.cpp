// Composing one play frame: a full field of 216 animating cells, 100 particles in flight and the
// 17 background sprites, on the fixture skin.
//
//   quarvent_bench                      Google Benchmark figures
//   quarvent_bench --frames N           composes N frames and exits (for callgrind:
//     valgrind --tool=callgrind --toggle-collect='composeFrame*' bench/quarvent_bench --frames 200)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

#include "core/shared_state.h"
#include "game/animations.h"
#include "game/back_stuff.h"
#include "game/cell_sprites.h"
#include "game/matching.h"
#include "game/particles.h"
#include "game/play_frame.h"
#include "game/playfield.h"
#include "game/rules.h"
#include "gfx/skin_art.h"
#include "gfx/video.h"
#include "persist/settings.h"
#include "platform/clock.h"
#include "skin/skin_layout.h"
#include "support/fixture_skin.h"

namespace {

uint32_t now = 1000;
uint32_t readClock() {
  return now;
}

constexpr int kParticles = 100;

void keepParticlesFlying() {
  const SkinLayout& l = skinLayout;
  int i = particleCount();
  while (particleCount() < kParticles) {
    Particle p;
    p.x = p.startX = l.gameLeft + 10 + (i * 37) % (l.gameRight - l.gameLeft - 20);
    p.y = p.startY = l.gameTop + 100 + (i * 53) % 200;
    p.angle = (i * 47) % 360;
    p.speed = 60 + i % 50;
    p.variantOffset = (i % 2) * l.particleWidth;
    animations.particleList.push_front(p);
    ++i;
  }
  animations.particleLastFrameOffset = (l.particleFramesY - 1) * l.particleHeight;
}

// Every cell in the middle of a run, so every draw takes the animating path.
void keepCellsAnimating() {
  for (auto& sprite : animations.gridSprites) {
    if (sprite.trigger != 50) {
      sprite.trigger = 50;
      sprite.frameStep = skinLayout.cellSize;
    }
  }
}

void setUp() {
  platform::setTickSource(readClock);
  installHeadlessVideo();
  installFixtureSkin();
  settings.animationMode = AnimationFull;
  shared.screenState = ScreenState::Play;
  resetAllSprites();
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const auto i = static_cast<size_t>(cellIndex(column, row));
      rules.playfield[i] = static_cast<CellValue>(1 + (column * 5 + row * 3) % 7);
    }
  }
  rules.figure.colours = {1, 2, 3};
  rules.nextFigure = {4, 5, 6};
  for (size_t i = 0; i < animations.backStuff.size(); ++i) {
    animations.backStuff[i] = BackStuff{skinLayout.gameLeft + static_cast<int32_t>(i) * 13,
                                        skinLayout.gameTop + static_cast<int32_t>(i) * 20,
                                        0,
                                        0,
                                        1,
                                        2,
                                        2,
                                        0};
  }
  animations.backStuffLastFrameOffset = skinLayout.backStuffHeight;
  initParticles();
  keepParticlesFlying();
  keepCellsAnimating();
}

// What the play frame draws, in its order, without the game's own steps: background, background
// sprites, the falling figure, the 216 cells, the preview, the particles and the three numbers.
__attribute__((noinline)) void composeFrame() {
  const SkinLayout& l = skinLayout;
  const int32_t cell = l.cellSize;
  skinPicture(SkinPicture::PlayBackground).Draw(display.backBuffer, 0, 0, 0, 0, 640, 480);
  backStuffStep(Rect{l.gameLeft, l.gameTop, l.gameRight, l.gameBottom});
  for (int i = 0; i < 3; ++i) {
    CellSprite& sprite = animations.figureSprites[static_cast<size_t>(i)];
    placeSprite(sprite, l.gameLeft + 5 * cell, l.gameTop + i * cell,
                rules.figure.colours[static_cast<size_t>(i)]);
    drawCellSprite(sprite);
  }
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const auto i = static_cast<size_t>(cellIndex(column, row));
      placeSprite(animations.gridSprites[i], l.gameLeft + column * cell, l.gameTop + row * cell,
                  rules.playfield[i]);
      drawCellSprite(animations.gridSprites[i]);
    }
  }
  for (int i = 0; i < 3; ++i) {
    CellSprite& sprite = animations.previewSprites[static_cast<size_t>(i)];
    placeSprite(sprite, l.newFigureX + cell / 2 + cell, l.newFigureY + cell / 2 + i * cell,
                rules.nextFigure[static_cast<size_t>(i)]);
    drawCellSprite(sprite);
  }
  particleStep();
  scoreStep();
}

void BM_ComposePlayFrame(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    now += 17;
    composeFrame();
    benchmark::DoNotOptimize(display.backBuffer.pixels()[0]);
    state.PauseTiming();
    keepParticlesFlying();
    keepCellsAnimating();
    state.ResumeTiming();
  }
  removeFixtureSkin();
}
BENCHMARK(BM_ComposePlayFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The whole play frame of the game, the rules' steps included (the falling figure is held up so
// the field stays full).
void BM_PlayFrame(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    now += 17;
    playFrame();
    benchmark::DoNotOptimize(display.backBuffer.pixels()[0]);
    state.PauseTiming();
    rules.figure.y = skinLayout.gameTop - 2 * skinLayout.cellSize;
    shared.screenState = ScreenState::Play;
    keepParticlesFlying();
    keepCellsAnimating();
    state.ResumeTiming();
  }
  removeFixtureSkin();
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) {
    const int frames = std::atoi(argv[2]);
    setUp();
    for (int i = 0; i < frames; ++i) {
      now += 17;
      composeFrame();
      keepParticlesFlying();
      keepCellsAnimating();
    }
    removeFixtureSkin();
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
