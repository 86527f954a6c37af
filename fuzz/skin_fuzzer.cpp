// A whole skin archive through the game's own skin load (layout, pictures with the fall-back
// skins behind them, fonts), then a few play frames drawn with what it loaded, a chain running.
#include <cstddef>
#include <cstdint>

#include "app/startup.h"
#include "core/shared_state.h"
#include "game/animations.h"
#include "game/cell_sprites.h"
#include "game/particles.h"
#include "game/play_frame.h"
#include "game/playfield.h"
#include "game/rules.h"
#include "persist/settings.h"
#include "platform/clock.h"
#include "skin/file_list.h"
#include "skin/skin_layout.h"
#include "support/fixture_skin.h"
#include "support/fuzz_sandbox.h"
#include "support/zip_mutator.h"

namespace {

uint32_t clockNow = 1000;
uint32_t readClock() {
  return clockNow;
}

void addFallBackSkins() {
  static bool added = false;
  if (added) return;
  added = true;
  copyGameFile("Skins/Jungle.zip", "Skins/Jungle.zip");
  copyGameFile("Skins/Space.zip", "Skins/Space.zip");
  platform::setTickSource(readClock);
}

// A field with a run of three ready to vanish under a figure about to land, so a frame draws
// cells, the figure, the preview, a removal and its particles.
void setUpPlay() {
  settings.animationMode = AnimationFull;
  shared.screenState = ScreenState::Play;
  shared.presentEnabled = 1;
  initParticles();
  for (auto& sprite : animations.figureSprites) sprite.clipAtTop = true;
  startGame();
  for (int column = 0; column < kColumns; ++column) {
    for (int row = kRows - 3; row < kRows; ++row) {
      rules.playfield[static_cast<size_t>(cellIndex(column, row))] =
          static_cast<CellValue>(1 + (column + (row == kRows - 1 ? 0 : row)) % 7);
    }
  }
  rules.figure.colours = {3, 3, 3};
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  return mutateZipArchive(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSandbox sandbox;
  addFallBackSkins();
  FreshRecords fresh;
  clockNow = 1000;
  installHeadlessVideo();
  writeFuzzFile("Skins/Fuzz.zip", data, size);
  useSandboxSkin("Fuzz.zip");
  resetFatalBoxes();
  const bool loaded = loadSkin();
  // A skin that cannot be used gives way to a shipped one, which is not what is being fuzzed.
  if (!loaded || catalogues.currentSkin == nullptr || catalogues.currentSkin->name != "Fuzz.zip") {
    return 0;
  }
  setUpPlay();
  for (int frame = 0; frame < 4; ++frame) {
    clockNow += 250;
    playFrame();
  }
  return 0;
}
