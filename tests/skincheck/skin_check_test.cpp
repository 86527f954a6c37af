#include "skin_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/zip_archive.h"
#include "support/bmp_writer.h"
#include "support/temp_directory.h"
#include "support/wave_builder.h"
#include "support/zip_builder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGameDir = QUARVENT_GAME_DIR;

// Copies every entry of one of the game's skins into memory, in the archive's order, so a test can
// alter it.
std::vector<ZipItem> ownSkinItems(const std::string& skin) {
  const std::string archive = (kGameDir / "Skins" / skin).string();
  std::vector<platform::ZipEntryInfo> entries;
  EXPECT_TRUE(platform::listZipEntries(archive, entries));
  std::vector<ZipItem> items;
  for (const platform::ZipEntryInfo& entry : entries) {
    ZipItem item{entry.name, {}};
    // The callback appends each chunk as it arrives and returns true to keep reading. The 1 GiB
    // cap keeps the limit out of the way of any real entry.
    platform::readZipEntry(archive, entry.name.c_str(), uint64_t{1} << 30,
                           [&item](const uint8_t* data, size_t size) {
                             item.data.append(reinterpret_cast<const char*>(data), size);
                             return true;
                           });
    items.push_back(item);
  }
  return items;
}

// Gives null when no entry has the name. The table below dereferences the result at once, so each
// name used there must be present in Sunset.zip.
ZipItem* find(std::vector<ZipItem>& items, const std::string& name) {
  for (ZipItem& item : items) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

// Removes every entry of that exact name; matching is letter for letter.
void drop(std::vector<ZipItem>& items, const std::string& name) {
  items.erase(std::remove_if(items.begin(), items.end(),
                             [&](const ZipItem& item) { return item.name == name; }),
              items.end());
}

std::string bytes(const std::vector<uint8_t>& data) {
  return std::string(data.begin(), data.end());
}

// A 24-bit bitmap of one grey. Only its size matters to the checks that use it.
std::string bmp(int32_t width, int32_t height) {
  return bytes(makeBmp24(width, height,
                         std::vector<uint32_t>(static_cast<size_t>(width * height), 0x808080)));
}

// A width file giving each of the 95 glyphs the same width.
std::string sameWidths(int width) {
  std::string widths;
  for (int i = 0; i < 95; ++i) widths += std::to_string(width) + ",";
  return widths;
}

// The given format chunk followed by 600 bytes of samples, so only the format can make the sound
// refused or converted.
std::string wave(const std::vector<uint8_t>& format) {
  return bytes(buildWave({{"fmt ", format}, {"data", std::vector<uint8_t>(600, 0x40)}}));
}

// The value of `key` in the first [section] of the Skin.ini text, set to `value`.
void setKey(std::vector<ZipItem>& items, const std::string& section, const std::string& key,
            const std::string& value) {
  // The first line starting key= after the header is changed, so the key must appear in that
  // section before any later section that has it too.
  std::string& ini = find(items, "Skin.ini")->data;
  const size_t header = ini.find("[" + section + "]");
  ASSERT_NE(header, std::string::npos);
  const size_t line = ini.find("\n" + key + "=", header);
  ASSERT_NE(line, std::string::npos);
  // Skips the line feed, the key and the '='. For "\nX=400", with a key of length 1, start is line
  // + 3, at the '4'.
  const size_t start = line + key.size() + 2;
  ini.replace(start, ini.find('\n', start) - start, value);
}

// By a relative name, as a maker types it.
SkinReport check(const std::vector<ZipItem>& items) {
  // Written into the current folder so checkSkin can be handed the bare name.
  EXPECT_TRUE(writeZip(fs::current_path() / "Broken.zip", items));
  CheckOptions options;
  options.gameFolder = kGameDir.string();
  return checkSkin("Broken.zip", options);
}

// Each shipped skin must be clean. On failure the whole formatted report is shown.
TEST(SkinCheck, TheGamesOwnSkinsHaveNoProblems) {
  for (const char* skin : {"Jungle.zip", "Space.zip", "Sunset.zip", "Crystal.zip"}) {
    CheckOptions options;
    options.gameFolder = kGameDir.string();
    const SkinReport report = checkSkin((kGameDir / "Skins" / skin).string(), options);
    EXPECT_EQ(report.exitCode(), 0) << formatReport(report);
    EXPECT_TRUE(report.problems.empty()) << formatReport(report);
  }
}

// One way to break a skin, and the line and exit code the checker must answer it with.
struct BrokenSkin {
  const char* name;
  std::function<void(std::vector<ZipItem>&)> breakIt;
  const char* entry;   // the entry the line names
  const char* saying;  // part of what it says
  int exitCode;
};

const BrokenSkin kBrokenSkins[] = {
    {"missing picture", [](auto& items) { drop(items, "TMN.bmp"); }, "TMN.bmp",
     "is missing; Jungle's stands in", 1},
    {"missing sound", [](auto& items) { drop(items, "Click.wav"); }, "Click.wav",
     "is missing; Space's stands in", 1},
    {"name in other case", [](auto& items) { find(items, "Blocks.bmp")->name = "blocks.bmp"; },
     "Blocks.bmp", "stored as \"blocks.bmp\"", 1},
    {"cell sheet not as Skin.ini says",
     [](auto& items) { find(items, "Blocks.bmp")->data = bmp(100, 140); }, "Blocks.bmp",
     "is 100 x 140, but [Block] Frames=", 1},
    {"digit strip not as Skin.ini says",
     [](auto& items) { find(items, "Numb.bmp")->data = bmp(150, 20); }, "Numb.bmp",
     "[Number] Width=", 1},
    {"background sprites not as Skin.ini says",
     [](auto& items) { setKey(items, "BackStuff", "FramesY", "3"); }, "BkStuff.bmp",
     "[BackStuff] Width=", 1},
    {"picture no bitmap", [](auto& items) { find(items, "Pause.bmp")->data = "GIF89a"; },
     "Pause.bmp", "is not a Windows bitmap the game can read", 1},
    {"picture over its limits", [](auto& items) { find(items, "Pause.bmp")->data = bmp(700, 40); },
     "Pause.bmp", "larger than the game takes for it", 1},
    {"widths short of the picture",
     [](auto& items) { find(items, "Font1.fs")->data = sameWidths(5); }, "Font1.fs",
     "a width is missing or too small", 1},
    {"glyphs cut at the picture's edge",
     [](auto& items) { find(items, "Font2.fs")->data = sameWidths(60); }, "Font2.fs",
     "the glyphs from", 1},
    {"too few widths", [](auto& items) { find(items, "Font1.fs")->data = "5,6,7"; }, "Font1.fs",
     "holds 3 widths other than 0", 1},
    {"sound refused",
     [](auto& items) { find(items, "Fell.wav")->data = wave(plainFormat(1, 1, 22050, 12)); },
     "Fell.wav", "12-bit PCM, mono, 22050 Hz, which the game refuses", 1},
    {"sound converted",
     [](auto& items) { find(items, "Crush.wav")->data = wave(pcmFormat(2, 44100, 24)); },
     "Crush.wav", "cuts it down to 16-bit samples", 1},
    {"cell size clamped", [](auto& items) { setKey(items, "Block", "Size", "30"); }, "Skin.ini",
     "[Block] Size=30 is out of range: the game uses 25", 1},
    {"playfield clamped", [](auto& items) { setKey(items, "Game Area", "X", "500"); }, "Skin.ini",
     "[Game Area] X=500 is out of range: the game uses 400", 1},
    {"picture off the screen", [](auto& items) { setKey(items, "Pause", "X", "600"); }, "Skin.ini",
     "[Pause] X and Y put Pause.bmp at (600, ", 1},
    {"score over the playfield", [](auto& items) { setKey(items, "Score", "X", "300"); },
     "Skin.ini", "the score spans", 1},
    {"menu off the bottom", [](auto& items) { setKey(items, "MainMenu", "Step", "40"); },
     "Skin.ini", "the menu's lines run from", 1},
    {"entry over the size limit",
     [](auto& items) { find(items, "Rotate.wav")->data = std::string(17u << 20, '\0'); },
     "Rotate.wav", "over the game's limit of 16.0 MiB", 1},
    {"no Skin.ini", [](auto& items) { drop(items, "Skin.ini"); }, "Skin.ini",
     "the game cannot use a skin without it", 2},
    {"files packed in a folder",
     [](auto& items) {
       // Prefixing every name leaves nothing at the archive's top level, which is where the game
       // looks.
       for (ZipItem& item : items) item.name = "MySkin/" + item.name;
     },
     "MySkin/", "inside this folder", 2},
};

TEST(SkinCheck, NamesEachProblemOfABrokenSkin) {
  TempDirectory folder;
  const std::vector<ZipItem> good = ownSkinItems("Sunset.zip");
  for (const BrokenSkin& broken : kBrokenSkins) {
    SCOPED_TRACE(broken.name);
    // Each case starts again from an unbroken copy, so exactly one thing is wrong.
    std::vector<ZipItem> items = good;
    broken.breakIt(items);
    const SkinReport report = check(items);
    // The problem may sit among others, but it must name the expected entry and contain the
    // expected words.
    const bool named = std::any_of(report.problems.begin(), report.problems.end(),
                                   [&](const SkinProblem& problem) {
                                     return problem.entry == broken.entry &&
                                            problem.text.find(broken.saying) != std::string::npos;
                                   });
    EXPECT_TRUE(named) << formatReport(report);
    EXPECT_EQ(report.exitCode(), broken.exitCode) << formatReport(report);
  }
}

// A case-renamed picture is also what makes the load fall back to Jungle. The report must still
// give it a single line, not one from each.
TEST(SkinCheck, OneLinePerEntryEvenWhenTheLoadNotesItToo) {
  TempDirectory folder;
  std::vector<ZipItem> items = ownSkinItems("Sunset.zip");
  find(items, "Blocks.bmp")->name = "blocks.bmp";
  const SkinReport report = check(items);
  ASSERT_EQ(report.problems.size(), 1u) << formatReport(report);
  EXPECT_EQ(report.problems[0].text,
            "is stored as \"blocks.bmp\", which the game does not find (names must match letter "
            "for letter); Jungle's stands in: rename it to Blocks.bmp");
}

// Text that merely ends in .zip and a file that does not exist are both unusable, with no report
// beyond the exit code.
TEST(SkinCheck, AnythingButAZipIsUnusable) {
  TempDirectory folder;
  writeFileBytes(folder.path() / "Notes.zip", std::string("just text"));
  CheckOptions options;
  options.gameFolder = kGameDir.string();
  const SkinReport report = checkSkin((folder.path() / "Notes.zip").string(), options);
  EXPECT_EQ(report.exitCode(), 2);
  EXPECT_EQ(checkSkin((folder.path() / "Absent.zip").string(), options).exitCode(), 2);
}

// A preview is asked for each of five screens, written as "<skin>-<scene>.png" in the preview
// folder.
TEST(SkinCheck, PreviewsShowEveryScreen) {
  TempDirectory folder;
  CheckOptions options;
  options.gameFolder = kGameDir.string();
  options.previewFolder = (folder.path() / "shots").string();
  const SkinReport report = checkSkin((kGameDir / "Skins" / "Space.zip").string(), options);
  ASSERT_EQ(report.exitCode(), 0) << formatReport(report);
  for (const char* scene : {"menu", "play", "pause", "name-entry", "high-scores"}) {
    const std::string png =
        readFileBytes(folder.path() / "shots" / ("Space-" + std::string(scene) + ".png"));
    ASSERT_GT(png.size(), 1000u) << scene;
    // Bytes 1 to 3 of a PNG's signature spell PNG. Together with the size check, this shows a real
    // picture was written rather than an empty file.
    EXPECT_EQ(png.substr(1, 3), "PNG") << scene;
  }
}

}  // namespace
