/*
 * Opens every generated skin archive directly with libzip, without the game's loader, and checks
 * its contents. The two fall-back skins and at least two others must exist, and each archive must
 * hold exactly its nineteen named entries. Each font's width list must sum to its glyph sheet's
 * width, and each sheet's size must match the numbers in Skin.ini. Small helpers read an entry
 * whole, take a bitmap's size from its header, split a width list and flatten Skin.ini into
 * "Section/Key" integers.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The nineteen entries every archive must hold: the layout, twelve pictures, two font width lists
// and four sounds.
const char* const kEntries[19] = {"Skin.ini",    "BkGrMn.bmp",  "TMN.bmp",      "BkGrnd.bmp",
                                  "Blocks.bmp",  "BkStuff.bmp", "Font1.bmp",    "Font2.bmp",
                                  "Numb.bmp",    "Pause.bmp",   "Particle.bmp", "THS.bmp",
                                  "EntName.bmp", "Font1.fs",    "Font2.fs",     "Click.wav",
                                  "Rotate.wav",  "Crush.wav",   "Fell.wav"};

std::vector<fs::path> skinArchives() {
  std::vector<fs::path> archives;
  for (const auto& entry : fs::directory_iterator(fs::path(QUARVENT_GAME_DIR) / "Skins"))
    if (entry.path().extension() == ".zip") archives.push_back(entry.path());
  std::sort(archives.begin(), archives.end());
  return archives;
}

// Looks up the stored size first, then reads that many bytes. A missing entry, a failed open or a
// short read all return false.
bool readEntry(zip_t* archive, const char* name, std::string& out) {
  zip_stat_t st;
  if (zip_stat(archive, name, 0, &st) != 0) return false;
  zip_file_t* file = zip_fopen(archive, name, 0);
  if (!file) return false;
  out.resize(st.size);
  zip_int64_t got = zip_fread(file, out.data(), st.size);
  zip_fclose(file);
  return got == static_cast<zip_int64_t>(st.size);
}

struct Size {
  int32_t width = 0;
  int32_t height = 0;
};

// Reads only the BMP header: width at byte 18 and height at byte 22, both little-endian 32-bit.
// Fewer than 26 bytes or a missing "BM" signature yields 0 by 0.
Size bitmapSize(const std::string& bmp) {
  Size size;
  if (bmp.size() < 26 || bmp[0] != 'B' || bmp[1] != 'M') return size;
  auto i32 = [&](size_t at) {
    // The top byte is shifted as unsigned, so a set high bit does not overflow int.
    return static_cast<int32_t>(static_cast<uint8_t>(bmp[at]) |
                                static_cast<uint8_t>(bmp[at + 1]) << 8 |
                                static_cast<uint8_t>(bmp[at + 2]) << 16 |
                                static_cast<uint32_t>(static_cast<uint8_t>(bmp[at + 3])) << 24);
  };
  size.width = i32(18);
  // A negative height marks rows stored top-down; only its magnitude is the size.
  size.height = std::abs(i32(22));
  return size;
}

// Splits a comma-separated list into integers; std::stoi throws on a field with no number, which
// fails the test.
std::vector<int> widths(const std::string& fs) {
  std::vector<int> out;
  std::stringstream in(fs);
  std::string field;
  while (std::getline(in, field, ',')) out.push_back(std::stoi(field));
  return out;
}

// Our skins hold one key per line under plain section headers.
std::map<std::string, int> iniValues(const std::string& ini) {
  // Keys become "Section/Key", so Size under [Block] becomes "Block/Size". A later duplicate
  // overwrites the earlier one, and lines that are neither headers nor assignments are ignored.
  std::map<std::string, int> values;
  std::stringstream in(ini);
  std::string line, section;
  while (std::getline(in, line)) {
    // Strips the carriage return of CRLF files so that values and headers parse alike.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      section = line.substr(1, line.find(']') - 1);
    } else if (auto eq = line.find('='); eq != std::string::npos) {
      // Everything before '=' is taken verbatim as the key, so spaces around it would become part
      // of the name.
      values[section + "/" + line.substr(0, eq)] = std::stoi(line.substr(eq + 1));
    }
  }
  return values;
}

class GeneratedSkin : public ::testing::Test {
 protected:
  void SetUp() override { archives_ = skinArchives(); }
  std::vector<fs::path> archives_;
};

TEST_F(GeneratedSkin, FallBackSkinsAndAtLeastTwoMoreExist) {
  EXPECT_TRUE(fs::exists(fs::path(QUARVENT_GAME_DIR) / "Skins" / "Jungle.zip"));
  EXPECT_TRUE(fs::exists(fs::path(QUARVENT_GAME_DIR) / "Skins" / "Space.zip"));
  // Jungle, Space and at least two more.
  EXPECT_GE(archives_.size(), 4u);
}

TEST_F(GeneratedSkin, EveryArchiveHoldsItsNineteenEntries) {
  for (const fs::path& path : archives_) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr) << path;
    // Exactly nineteen, so an archive with an extra entry fails too.
    EXPECT_EQ(zip_get_num_entries(archive, 0), 19) << path;
    for (const char* name : kEntries) {
      std::string data;
      EXPECT_TRUE(readEntry(archive, name, data) && !data.empty()) << path << " lacks " << name;
    }
    zip_close(archive);
  }
}

TEST_F(GeneratedSkin, FontWidthsCoverTheirGlyphPictures) {
  for (const fs::path& path : archives_) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr) << path;
    for (int font = 1; font <= 2; ++font) {
      std::string fs, bmp;
      std::string base = "Font" + std::to_string(font);
      ASSERT_TRUE(readEntry(archive, (base + ".fs").c_str(), fs)) << path;
      ASSERT_TRUE(readEntry(archive, (base + ".bmp").c_str(), bmp)) << path;
      std::vector<int> w = widths(fs);
      // One width per glyph, 95 in all.
      ASSERT_EQ(w.size(), 95u) << path << " " << base;
      int sum = 0;
      for (int x : w) {
        EXPECT_GE(x, 1) << path << " " << base;
        sum += x;
      }
      // Glyphs sit side by side on one row, so their widths add up to the sheet's width.
      EXPECT_EQ(sum, bitmapSize(bmp).width) << path << " " << base;
    }
    zip_close(archive);
  }
}

// The sheets must match the sizes and frame counts the layout file announces, or the game would
// cut its sprites out of the wrong places.
TEST_F(GeneratedSkin, PicturesMatchTheirLayout) {
  for (const fs::path& path : archives_) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr) << path;
    std::string ini;
    ASSERT_TRUE(readEntry(archive, "Skin.ini", ini));
    auto v = iniValues(ini);
    auto size = [&](const char* name) {
      std::string data;
      readEntry(archive, name, data);
      return bitmapSize(data);
    };
    // A key absent from Skin.ini reads as 0 through operator[], so the checks below then compare
    // against 0.
    int cell = v["Block/Size"];
    EXPECT_GE(v["Block/Frames"], 6) << path;
    // Blocks holds one column per frame and seven rows of cells: 6 frames of 24 pixels make 144 by
    // 168.
    EXPECT_EQ(size("Blocks.bmp").width, v["Block/Frames"] * cell) << path;
    EXPECT_EQ(size("Blocks.bmp").height, 7 * cell) << path;
    // Ten digit pictures sit side by side.
    EXPECT_EQ(size("Numb.bmp").width, 10 * v["Number/Width"]) << path;
    EXPECT_EQ(size("Numb.bmp").height, v["Number/Height"]) << path;
    for (const char* sheet : {"Particle", "BackStuff"}) {
      std::string s = sheet;
      Size got = size(s == "Particle" ? "Particle.bmp" : "BkStuff.bmp");
      // These sheets are one frame wider than FramesX gives: FramesX 3 with Width 16 needs 64
      // pixels.
      EXPECT_EQ(got.width, (v[s + "/FramesX"] + 1) * v[s + "/Width"]) << path << " " << s;
      EXPECT_EQ(got.height, v[s + "/FramesY"] * v[s + "/Height"]) << path << " " << s;
    }
    for (const char* full : {"BkGrMn.bmp", "BkGrnd.bmp"}) {
      EXPECT_EQ(size(full).width, 640) << path << " " << full;
      EXPECT_EQ(size(full).height, 480) << path << " " << full;
    }
    // The 12 by 18 cell playfield must fit the 640 by 480 screen: with 24-pixel cells it takes 288
    // by 432 from the Game Area corner.
    EXPECT_LE(v["Game Area/X"] + 12 * cell, 640) << path;
    EXPECT_LE(v["Game Area/Y"] + 18 * cell, 480) << path;
    zip_close(archive);
  }
}

}  // namespace
