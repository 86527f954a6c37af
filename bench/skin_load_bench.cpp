// A full skin load (layout, the twelve pictures, the two fonts) of the game's own skins, straight
// from the archive as the game does it at every start, display switch and skin change.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "gfx/skin_art.h"
#include "skin/file_list.h"

namespace fs = std::filesystem;

namespace {

void BM_LoadSkin(benchmark::State& state, const char* skinName) {
  const fs::path previous = fs::current_path();
  fs::current_path(QUARVENT_GAME_DIR);
  scanSkins();
  selectSkin(skinName);

  bool loaded = true;
  for (auto _ : state) {
    releaseSkinSurfaces();
    loaded = loadSkin() && loaded;
  }
  if (!loaded || skinPicture(SkinPicture::PlayBackground).empty()) {
    state.SkipWithError("the skin did not load (build the game folder first)");
  }

  releaseSkinSurfaces();
  clearFileList(catalogues.skinList);
  catalogues.currentSkin = nullptr;
  fs::current_path(previous);
}

BENCHMARK_CAPTURE(BM_LoadSkin, Jungle, "Jungle.zip")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_LoadSkin, Space, "Space.zip")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
