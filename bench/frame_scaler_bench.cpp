// Scaling the frame into a window in software: the whole frame, and the changed tiles of a menu
// frame (its falling leaves touch a little over half of the 300 tiles), at 1x, 2x and 3x.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/frame_scaler.h"

namespace {

using platform::FrameRect;
using platform::kFrameHeight;
using platform::kFrameWidth;

constexpr int kTile = 32;

// Every other tile in a checkerboard, and whole rows of them where several leaves line up.
std::vector<FrameRect> menuTiles() {
  std::vector<FrameRect> tiles;
  for (int row = 0; row < kFrameHeight / kTile; ++row) {
    for (int column = 0; column < kFrameWidth / kTile; ++column) {
      if (row % 4 == 0 || (row + column) % 2 == 0) {
        tiles.push_back(FrameRect{column * kTile, row * kTile, kTile, kTile});
      }
    }
  }
  return tiles;
}

void BM_ScaleFrame(benchmark::State& state) {
  const int factor = static_cast<int>(state.range(0));
  const bool tilesOnly = state.range(1) != 0;
  std::vector<uint32_t> frame(kFrameWidth * kFrameHeight);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint32_t>(i * 2654435761u);
  const int width = kFrameWidth * factor + 40;
  const int height = kFrameHeight * factor + 30;
  std::vector<uint32_t> window(static_cast<size_t>(width) * height);
  const platform::PixelTarget target{window.data(), width, width, height};
  const std::vector<FrameRect> parts =
      tilesOnly ? menuTiles() : std::vector<FrameRect>{{0, 0, kFrameWidth, kFrameHeight}};
  int64_t pixels = 0;
  for (const FrameRect& part : parts) pixels += int64_t{part.w} * part.h * factor * factor;
  for (auto _ : state) {
    for (const FrameRect& part : parts) {
      platform::scaleFramePart(frame.data(), kFrameWidth, part, factor, 20, 15, target);
    }
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * pixels);
  state.counters["tiles"] = static_cast<double>(parts.size());
}
BENCHMARK(BM_ScaleFrame)
    ->ArgNames({"factor", "tiles"})
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
