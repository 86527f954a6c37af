// A full skin load (layout, the twelve pictures, the two fonts) of a typical skin, straight from
// its archive as the game does it at every start, display switch and skin change.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup.h"
#include "skin/file_list.h"
#include "skin/skin_loader.h"

namespace fs = std::filesystem;

namespace {

void put32(std::string& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void put16(std::string& bytes, uint32_t value) {
  bytes.push_back(static_cast<char>(value & 0xFF));
  bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// A 24-bit picture with gradients and some noise, so that it packs about as well as real art.
std::string pictureBmp(int width, int height, uint32_t seed) {
  uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  std::string bytes = "BM";
  put32(bytes, 54 + rowBytes * static_cast<uint32_t>(height));
  put32(bytes, 0);
  put32(bytes, 54);
  put32(bytes, 40);
  put32(bytes, static_cast<uint32_t>(width));
  put32(bytes, static_cast<uint32_t>(height));
  put16(bytes, 1);
  put16(bytes, 24);
  for (int i = 0; i < 6; ++i) put32(bytes, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      uint32_t noise = (seed >> 24) & 0x0F;
      bytes.push_back(static_cast<char>((x + noise) & 0xFF));
      bytes.push_back(static_cast<char>((y + noise) & 0xFF));
      bytes.push_back(static_cast<char>(((x ^ y) + noise) & 0xFF));
    }
    bytes.append(rowBytes - static_cast<uint32_t>(width) * 3, '\0');
  }
  return bytes;
}

std::string widths(int count, int width) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += std::to_string(width);
  }
  return text;
}

struct Entry {
  std::string name;
  std::string data;
};

std::vector<Entry> typicalSkin() {
  std::vector<Entry> entries;
  entries.push_back(
      {"Skin.ini",
       "[Block]\r\nFrames=8\r\nAnimation=1\r\nSize=20\r\n[Game Area]\r\nX=200\r\n"
       "Y=60\r\n[NewFigure]\r\nX=500\r\nY=80\r\n[BackStuff]\r\nWidth=32\r\n"
       "Height=32\r\nFramesX=3\r\nFramesY=8\r\n[MainMenu]\r\nTextX=120\r\n"
       "TextY=20\r\nX=320\r\nY=200\r\nStep=4\r\n[Number]\r\nWidth=16\r\n"
       "Height=24\r\n[Particle]\r\nWidth=8\r\nHeight=8\r\nFramesX=2\r\nFramesY=6\r\n"});
  struct Size {
    const char* name;
    int width;
    int height;
  };
  const Size sizes[] = {
      {"BkGrMn.bmp", 640, 480}, {"TMN.bmp", 400, 100},     {"BkGrnd.bmp", 640, 480},
      {"Blocks.bmp", 160, 140}, {"BkStuff.bmp", 128, 256}, {"Font1.bmp", 950, 24},
      {"Font2.bmp", 950, 24},   {"Numb.bmp", 160, 24},     {"Pause.bmp", 200, 60},
      {"Particle.bmp", 24, 48}, {"THS.bmp", 640, 100},     {"EntName.bmp", 300, 120}};
  uint32_t seed = 1;
  for (const Size& size : sizes)
    entries.push_back({size.name, pictureBmp(size.width, size.height, seed++)});
  entries.push_back({"Font1.fs", widths(95, 10)});
  entries.push_back({"Font2.fs", widths(95, 10)});
  return entries;
}

bool writeArchive(const fs::path& path, const std::vector<Entry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  for (const Entry& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    if (!source || zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

void BM_LoadTypicalSkin(benchmark::State& state) {
  fs::path previous = fs::current_path();
  const char* oldTmpdir = getenv("TMPDIR");
  std::string previousTmpdir = oldTmpdir ? oldTmpdir : "";
  std::string folder = (fs::temp_directory_path() / "quarvent-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  fs::current_path(folder);
  setenv("TMPDIR", folder.c_str(), 1);
  fs::create_directory("Skins");
  if (!writeArchive("Skins/Typical.zip", typicalSkin())) {
    state.SkipWithError("cannot write the skin");
    return;
  }
  scanSkins();
  selectSkin("Typical.zip");

  bool loaded = true;
  for (auto _ : state) {
    releaseSkinSurfaces();
    loaded = loadSkin() && loaded;
  }
  if (!loaded || skinPicture(SkinPicture::PlayBackground).empty())
    state.SkipWithError("the skin did not load");

  releaseSkinSurfaces();
  clearFileList(skinList);
  currentSkin = nullptr;
  fs::current_path(previous);
  fs::remove_all(folder);
  if (oldTmpdir) {
    setenv("TMPDIR", previousTmpdir.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}
BENCHMARK(BM_LoadTypicalSkin)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
