/*
 * Tests platform::decodeBitmap on BMP images built in memory, and loadBitmapFile on a file written
 * to disk. A test builds a file with the support writers, sometimes patches one 32-bit
 * little-endian header field with patchLe32, then checks whether decoding succeeds and what pixels
 * come out. The tests cover row order and palette lookup, refusal of damaged headers, limits
 * judged from the header alone, and black filling of run-length gaps. The limit cases run as a
 * parameterised suite, and each case is named by its label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "support/bmp_writer.h"
#include "support/case_name.h"
#include "support/temp_directory.h"
#include "support/test_bitmap_file.h"

namespace {

// Decodes with value-initialised limits unless the caller passes its own, and returns
// decodeBitmap's success flag.
bool decode(const std::vector<uint8_t>& file, platform::Bitmap& bitmap,
            const platform::BitmapLimits& limits = {}) {
  return platform::decodeBitmap(file.data(), file.size(), limits, bitmap);
}

// Copies each char of the string the run-length and solid writers return, in order, into a byte
// vector.
std::vector<uint8_t> bytesOf(const std::string& file) {
  return std::vector<uint8_t>(file.begin(), file.end());
}

TEST(BitmapDecode, TwentyFourBitRowsComeOutTopDownWithBlackAsZero) {
  // Listed top row first, so getting back exactly these values proves the rows come out top-down
  // and black comes out as 0.
  const std::vector<uint32_t> pixels = {0x000000, 0xFF0000, 0x00FF00,  //
                                        0x0000FF, 0x123456, 0xFFFFFF};
  platform::Bitmap bitmap;
  ASSERT_TRUE(decode(makeBmp24(3, 2, pixels), bitmap));
  EXPECT_EQ(bitmap.width, 3);
  EXPECT_EQ(bitmap.height, 2);
  EXPECT_EQ(bitmap.pixels, pixels);
}

TEST(BitmapDecode, PalettedPicturesAreConvertedThroughThePalette) {
  platform::Bitmap bitmap;
  // Indices {0, 1, 2, 1} look up a three-entry palette, so index 1 turns into 0xABCDEF at both of
  // its places.
  ASSERT_TRUE(decode(makeBmp8(2, 2, {0, 1, 2, 1}, {0x000000, 0xABCDEF, 0x00FF00}), bitmap));
  EXPECT_EQ(bitmap.pixels, (std::vector<uint32_t>{0, 0xABCDEF, 0x00FF00, 0xABCDEF}));
}

TEST(BitmapDecode, DamagedHeadersAreRefusedLikeAMissingPicture) {
  // A valid 4 x 4 grey picture; each case copies it and changes one header field, so only that
  // field can cause the refusal.
  const auto good = makeBmp24(4, 4, std::vector<uint32_t>(16, 0x808080));
  struct Case {
    const char* what;
    size_t offset;
    uint32_t value;
  };
  // 0xFFFFFFFC is -4 as a signed width; 4096 rows keeps within the size cap, but 4096 rows of 4
  // pixels need far more pixel bytes than the 4 x 4 file holds.
  const Case cases[] = {
      {"wider than 4096", kBmpWidth, 4097},
      {"taller than 4096", kBmpHeight, 5000},
      {"zero width", kBmpWidth, 0},
      {"negative width", kBmpWidth, 0xFFFFFFFC},
      {"more rows than the file holds", kBmpHeight, 4096},
      {"pixels start past the end", kBmpPixelOffset, 0x10000},
  };
  for (const auto& c : cases) {
    auto file = good;
    patchLe32(file, c.offset, c.value);
    platform::Bitmap bitmap;
    EXPECT_FALSE(decode(file, bitmap)) << c.what;
  }
  auto truncated = good;
  // Dropping one byte leaves the last row short of its pixel data.
  truncated.resize(truncated.size() - 1);
  platform::Bitmap bitmap;
  EXPECT_FALSE(decode(truncated, bitmap)) << "truncated";
  auto notBmp = good;
  notBmp[0] = 'P';
  EXPECT_FALSE(decode(notBmp, bitmap)) << "wrong signature";
  // Only the first 20 bytes are passed, which is less than a full header.
  EXPECT_FALSE(platform::decodeBitmap(good.data(), 20, {}, bitmap)) << "header cut short";
  auto topDown = good;
  // A negative height in a BMP means the rows are stored top-down, and this is accepted.
  patchLe32(topDown, kBmpHeight, static_cast<uint32_t>(-4));
  EXPECT_TRUE(decode(topDown, bitmap)) << "top-down rows are fine";
}

// label names the case in output and test names, file holds the encoded bytes, and decodes is the
// expected result.
struct LimitCase {
  const char* label;
  std::string file;
  platform::BitmapLimits limits;
  bool decodes;
};

// Lets gtest print a failing case as its label rather than as raw bytes.
void PrintTo(const LimitCase& c, std::ostream* out) {
  *out << c.label;
}

class BitmapLimitCases : public ::testing::TestWithParam<LimitCase> {};

// The header alone decides: a refused picture is never decoded, however few bytes it takes.
TEST_P(BitmapLimitCases, AreCheckedFromTheHeader) {
  const LimitCase& c = GetParam();
  platform::Bitmap bitmap;
  EXPECT_EQ(decode(bytesOf(c.file), bitmap, c.limits), c.decodes);
  // A refused picture must leave no pixels behind, and a decoded one must fill them.
  EXPECT_EQ(bitmap.pixels.empty(), !c.decodes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapLimitCases,
    ::testing::Values(
        LimitCase{"within every limit", makeSolidBmp(8, 4, 0x808080), {8, 4, 8 * 4 * 4}, true},
        LimitCase{"one column too wide", makeSolidBmp(9, 4, 0x808080), {8, 4, 1 << 20}, false},
        LimitCase{"one row too tall", makeSolidBmp(8, 5, 0x808080), {8, 4, 1 << 20}, false},
        LimitCase{"one pixel over the bytes", makeSolidBmp(8, 4, 0x808080), {8, 4, 127}, false},
        LimitCase{"a small run-length picture", makeRunLengthBmp(6, 3, 0xFF0000), {6, 3, 72}, true},
        LimitCase{"a run-length picture stating no size",
                  makeRunLengthBmp(4096, 4096, 0xFF0000),
                  {640, 480, 640 * 480 * 4},
                  false},
        LimitCase{"a run-length picture over the bytes",
                  makeRunLengthBmp(4096, 4096, 0xFF0000),
                  {4096, 4096, 32 << 20},
                  false}),
    LabelName());

TEST(BitmapDecode, ARunLengthPictureFillsWhatItsRunsLeaveWithBlack) {
  platform::Bitmap bitmap;
  // The expected pixels show only the bottom row red; every pixel the runs leave untouched comes
  // out 0.
  ASSERT_TRUE(decode(bytesOf(makeRunLengthBmp(3, 2, 0xFF0000)), bitmap));
  EXPECT_EQ(bitmap.pixels, (std::vector<uint32_t>{0, 0, 0, 0xFF0000, 0xFF0000, 0xFF0000}));
}

TEST(BitmapDecode, ReadsFilesAndRefusesMissingOnes) {
  TempDirectory folder;
  // The file is written and then loaded under the same relative name.
  ASSERT_TRUE(writeBytes("Pic.bmp", makeBmp24(2, 1, {0x010203, 0})));
  platform::Bitmap bitmap;
  ASSERT_TRUE(platform::loadBitmapFile("Pic.bmp", {}, bitmap));
  EXPECT_EQ(bitmap.pixels, (std::vector<uint32_t>{0x010203, 0}));
  // Limits {1, 1, 4} refuse the 2 x 1 picture, and a name that is not there fails as well.
  EXPECT_FALSE(platform::loadBitmapFile("Pic.bmp", {1, 1, 4}, bitmap));
  EXPECT_FALSE(platform::loadBitmapFile("Missing.bmp", {}, bitmap));
}

}  // namespace
