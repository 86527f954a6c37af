#include <gtest/gtest.h>

#include <vector>

#include "platform/bitmap.h"
#include "support/bmp_writer.h"
#include "support/temp_directory.h"

namespace {

bool decode(const std::vector<uint8_t>& file, platform::Bitmap& bitmap) {
  return platform::decodeBitmap(file.data(), file.size(), bitmap);
}

TEST(BitmapDecode, TwentyFourBitRowsComeOutTopDownWithBlackAsZero) {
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
  ASSERT_TRUE(decode(makeBmp8(2, 2, {0, 1, 2, 1}, {0x000000, 0xABCDEF, 0x00FF00}), bitmap));
  EXPECT_EQ(bitmap.pixels, (std::vector<uint32_t>{0, 0xABCDEF, 0x00FF00, 0xABCDEF}));
}

TEST(BitmapDecode, DamagedHeadersAreRefusedLikeAMissingPicture) {
  const auto good = makeBmp24(4, 4, std::vector<uint32_t>(16, 0x808080));
  struct Case {
    const char* what;
    size_t offset;
    uint32_t value;
  };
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
  truncated.resize(truncated.size() - 1);
  platform::Bitmap bitmap;
  EXPECT_FALSE(decode(truncated, bitmap)) << "truncated";
  auto notBmp = good;
  notBmp[0] = 'P';
  EXPECT_FALSE(decode(notBmp, bitmap)) << "wrong signature";
  EXPECT_FALSE(platform::decodeBitmap(good.data(), 20, bitmap)) << "header cut short";
  auto topDown = good;
  patchLe32(topDown, kBmpHeight, static_cast<uint32_t>(-4));
  EXPECT_TRUE(decode(topDown, bitmap)) << "top-down rows are fine";
}

TEST(BitmapDecode, ReadsFilesAndRefusesMissingOnes) {
  TempDirectory folder;
  ASSERT_TRUE(writeBytes("Pic.bmp", makeBmp24(2, 1, {0x010203, 0})));
  platform::Bitmap bitmap;
  ASSERT_TRUE(platform::loadBitmapFile("Pic.bmp", bitmap));
  EXPECT_EQ(bitmap.pixels, (std::vector<uint32_t>{0x010203, 0}));
  EXPECT_FALSE(platform::loadBitmapFile("Missing.bmp", bitmap));
}

}  // namespace
