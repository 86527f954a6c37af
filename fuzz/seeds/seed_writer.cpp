// quarvent-fuzz-seeds GAME_DIR SEED_DIR: the harnesses' first inputs, taken from the game's own
// generated skins and music and written by the game's own saving code, one folder per harness
// (SEED_DIR/<harness>, the harness file's name without "_fuzzer.cpp").
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/shared_state.h"
#include "persist/config.h"
#include "persist/high_scores.h"
#include "persist/name_entry.h"
#include "persist/settings.h"
#include "platform/bitmap.h"
#include "platform/zip_archive.h"
#include "seeds/bitmap_variants.h"
#include "skin/file_list.h"
#include "support/zip_builder.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Pictures up to this size go in whole; larger ones only as small re-encoded crops, so the
// bitmap harness is not slowed by full-screen backgrounds.
constexpr size_t kWholePictureLimit = 64 * 1024;

// Entries looked for in each skin archive; names an archive lacks are skipped.
const char* const kPictureNames[] = {"BkGrMn.bmp",  "TMN.bmp",      "BkGrnd.bmp", "Blocks.bmp",
                                     "BkStuff.bmp", "Font1.bmp",    "Font2.bmp",  "Numb.bmp",
                                     "Pause.bmp",   "Particle.bmp", "THS.bmp",    "EntName.bmp"};
const char* const kSoundNames[] = {"Fell.wav", "Crush.wav", "Rotate.wav", "Click.wav"};

// Gathers one entry's bytes through readZipEntry's chunk callback, with a 64 MiB limit. bytes is
// cleared first so an earlier entry's data is never kept.
bool entryBytes(const fs::path& archive, const char* name, Bytes& bytes) {
  bytes.clear();
  return platform::readZipEntry(archive.string(), name, 64u << 20,
                                [&bytes](const uint8_t* data, size_t size) {
                                  bytes.insert(bytes.end(), data, data + size);
                                  return true;
                                });
}

// Creates the harness folder on demand. The seed file is truncated, so a rerun replaces a seed of
// the same name.
void writeSeed(const fs::path& folder, const std::string& name, const Bytes& bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives empty bytes.
Bytes fileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string text(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Seeds from one archive: the archive itself for the skin harness, then its text, font, picture
// and sound entries. Each lands in its harness's folder and is named after the archive's stem.
void skinSeeds(const fs::path& archive, const fs::path& seeds) {
  const std::string skin = archive.stem().string();
  fs::create_directories(seeds / "skin");
  fs::copy_file(archive, seeds / "skin" / archive.filename(), fs::copy_options::overwrite_existing);

  Bytes ini;
  Bytes font1;
  Bytes bytes;
  if (entryBytes(archive, "Skin.ini", ini)) writeSeed(seeds / "skin_ini", skin + ".ini", ini);
  for (const char* name : {"Font1.fs", "Font2.fs"}) {
    if (!entryBytes(archive, name, bytes)) continue;
    writeSeed(seeds / "font", skin + "-" + name, bytes);
    // font1 keeps the first font found: Font1.fs, or else Font2.fs, or empty if the archive has
    // neither.
    if (font1.empty()) font1 = bytes;
  }
  // Small archives of the text entries, for the extraction harness.
  writeZip(seeds / "archive_entry" / (skin + "-text.zip"),
           {{"Skin.ini", text(ini)}, {"Font1.fs", text(font1)}});

  for (const char* name : kPictureNames) {
    platform::Bitmap picture;
    if (!entryBytes(archive, name, bytes)) continue;
    // Pictures over 64 KiB are not copied whole; only Blocks.bmp still yields small crops below.
    if (bytes.size() <= kWholePictureLimit) writeSeed(seeds / "bitmap", skin + "-" + name, bytes);
    // Only Blocks.bmp is re-encoded, and only when it decodes under the widest limits.
    if (std::string(name) != "Blocks.bmp" ||
        !platform::decodeBitmap(bytes.data(), bytes.size(), platform::BitmapLimits{}, picture)) {
      continue;
    }
    for (const BitmapVariant& variant : bitmapVariants(picture)) {
      writeSeed(seeds / "bitmap", skin + "-Blocks-" + variant.name + ".bmp", variant.bytes);
    }
    // front() is the plain 24-bit variant, packed as the only entry of a small archive for the
    // extraction harness.
    writeZip(seeds / "archive_entry" / (skin + "-picture.zip"),
             {{"Blocks.bmp", text(bitmapVariants(picture).front().bytes)}});
  }
  for (const char* name : kSoundNames) {
    if (entryBytes(archive, name, bytes)) writeSeed(seeds / "sound", skin + "-" + name, bytes);
  }
}

// Options files and ten-best tables as the game writes them, in a scratch folder whose "Skins/"
// holds the skins' names.
void savedFileSeeds(const std::vector<fs::path>& archives, const fs::path& seeds) {
  // The scratch folder is emptied first so files from an earlier run cannot change the saves.
  const fs::path work = seeds / "scratch";
  fs::remove_all(work);
  fs::create_directories(work / "Skins");
  // Empty files are enough for scanSkins to list the skins' names.
  for (const fs::path& archive : archives) std::ofstream(work / "Skins" / archive.filename());
  const fs::path previous = fs::current_path();
  // The saved files are read back below by relative names, so the saves must land in work.
  fs::current_path(work);
  scanSkins();
  // Each skin gets its own mix of options. With four skins, animation and difficulty run 0 to 3,
  // sound alternates 0 and 1, and the music option goes 0, 1, 2, 0.
  uint8_t variant = 0;
  for (const fs::path& archive : archives) {
    selectSkin(archive.filename().c_str());
    // Resetting first leaves only the four chosen fields differing between the saved files.
    resetSettings();
    settings.animationMode = static_cast<int8_t>(variant % 4);
    settings.difficulty = variant % 4;
    settings.soundOn = variant % 2;
    settings.musicOption = static_cast<int8_t>(variant % 3);
    saveConfig();
    writeSeed(seeds / "config", archive.stem().string() + ".sav", fileBytes(kConfigFileName));
    ++variant;
  }
  for (uint8_t difficulty = 0; difficulty < 4; ++difficulty) {
    settings.difficulty = difficulty;
    // One entered score per difficulty table: 950, 1650, 2350 and 3050, at levels 2 to 5.
    shared.score = 950 + 700 * difficulty;
    shared.level = 2 + difficulty;
    resetNameEntry();
    for (char c : std::string("Seed")) nameEntryAddChar(static_cast<uint8_t>(c));
    saveNewHighScore();
    // The harness reads its first byte as the difficulty.
    Bytes seed{difficulty};
    const Bytes table = fileBytes(highScoreFileName(difficulty));
    seed.insert(seed.end(), table.begin(), table.end());
    // Named "0.hs" to "3.hs", each led by its difficulty byte.
    writeSeed(seeds / "high_scores", std::to_string(difficulty) + ".hs", seed);
  }
  clearFileList(catalogues.skinList);
  // The process leaves the scratch folder before it is removed, so it is not left in a deleted
  // folder.
  fs::current_path(previous);
  fs::remove_all(work);
}

}  // namespace

int main(int argc, char** argv) {
  // Exit 2 for wrong arguments and exit 1 when no skin archive is found.
  if (argc != 3) {
    std::fprintf(stderr, "usage: quarvent-fuzz-seeds GAME_DIR SEED_DIR\n");
    return 2;
  }
  const fs::path game = fs::absolute(argv[1]);
  const fs::path seeds = fs::absolute(argv[2]);
  std::vector<fs::path> archives;
  std::error_code failed;
  // The error_code form turns a missing folder into no entries instead of an exception. Missing
  // Skins then ends in the exit-1 message, and missing Music writes no module seeds.
  for (const auto& entry : fs::directory_iterator(game / "Skins", failed)) {
    if (entry.path().extension() == ".zip") archives.push_back(entry.path());
  }
  if (archives.empty()) {
    std::fprintf(stderr, "quarvent-fuzz-seeds: no skins in %s/Skins\n", game.c_str());
    return 1;
  }
  // Directory order is unspecified, so sorting fixes which skin gets which settings variant on
  // every run.
  std::sort(archives.begin(), archives.end());
  for (const fs::path& archive : archives) skinSeeds(archive, seeds);
  savedFileSeeds(archives, seeds);
  // Every file in Music becomes a module seed, whatever its extension.
  for (const auto& entry : fs::directory_iterator(game / "Music", failed)) {
    writeSeed(seeds / "module", entry.path().filename().string(), fileBytes(entry.path()));
  }
  std::printf("quarvent-fuzz-seeds: seeds from %zu skins written to %s\n", archives.size(),
              seeds.c_str());
  return 0;
}
