/*
 * Re-encodes a corner of a decoded picture as BMP files in several layouts. bitmapVariants crops
 * at most 16 by 16 pixels into rows. encode writes the pixel rows bottom-up unless topDown, either
 * plain or run-length. It then puts a palette for depths up to 8, or 5-6-5 masks for bit fields,
 * behind the 14-byte file header and the 12- or 40-byte info header. Palette colours follow one
 * fixed 3-3-2 scheme, so paletteIndex and paletteColour convert between index and colour the same
 * way for every depth.
 */
#include "seeds/bitmap_variants.h"

#include <algorithm>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kSide = 16;

// Little-endian, low byte first, as every BMP header field is stored.
void put16(Bytes& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(Bytes& out, uint32_t value) {
  put16(out, value & 0xFFFFu);
  put16(out, value >> 16);
}

struct Layout {
  uint16_t depth = 24;
  uint32_t compression = 0;  // 0 plain, 1 run-length 8, 2 run-length 4, 3 bit fields
  bool topDown = false;
  bool coreHeader = false;  // the 12-byte header of the oldest files
};

// Palette index of a colour: 3 bits red, 3 green, 2 blue, folded to the depth's colour count.
uint8_t paletteIndex(uint32_t rgb, int depth) {
  // Top 3 bits of red, top 3 of green and top 2 of blue. For 0xFF8040 that gives 7<<5 | 4<<2 | 1 =
  // 241.
  const uint32_t index = ((rgb >> 21) & 7u) << 5 | ((rgb >> 13) & 7u) << 2 | ((rgb >> 6) & 3u);
  // Keeps the index's top depth bits, so 241 becomes 15 at depth 4 and 1 at depth 1.
  return static_cast<uint8_t>(index >> (8 - depth));
}

// Inverse of paletteIndex: the index is widened back to 8 bits, then 3-bit fields are scaled by 36
// (7 gives 252) and the 2-bit field by 85 (3 gives 255).
uint32_t paletteColour(uint32_t index, int depth) {
  const uint32_t full = index << (8 - depth);
  return ((full >> 5) & 7u) * 36u << 16 | ((full >> 2) & 7u) * 36u << 8 | (full & 3u) * 85u;
}

// Writes 32-bit pixels as four bytes and 24-bit ones as blue, green, red. 16-bit pixels use 5-6-5
// packing to match the masks encode writes for compression 3. Palette depths are packed with the
// first pixel in the highest bits.
Bytes plainRow(const std::vector<uint32_t>& row, int depth) {
  Bytes out;
  uint32_t bits = 0;
  int used = 0;
  for (uint32_t rgb : row) {
    switch (depth) {
      case 32:
        put32(out, rgb);
        break;
      case 24:
        out.push_back(static_cast<uint8_t>(rgb));
        out.push_back(static_cast<uint8_t>(rgb >> 8));
        out.push_back(static_cast<uint8_t>(rgb >> 16));
        break;
      case 16:
        put16(out, ((rgb >> 19) & 31u) << 11 | ((rgb >> 10) & 63u) << 5 | ((rgb >> 3) & 31u));
        break;
      default:
        // Depths 1, 4 and 8 all divide 8, so used reaches exactly 8 before a byte is written.
        bits = bits << depth | paletteIndex(rgb, depth);
        used += depth;
        if (used == 8) {
          out.push_back(static_cast<uint8_t>(bits));
          bits = 0;
          used = 0;
        }
    }
  }
  // A partial last byte is shifted to its high bits. Five pixels at depth 4 give two full bytes
  // plus one, then one zero byte pads the row to 4.
  if (used > 0) out.push_back(static_cast<uint8_t>(bits << (8 - used)));
  while (out.size() % 4 != 0) out.push_back(0);
  return out;
}

// Runs of equal indices as (count, index) pairs, each row closed by an end-of-line mark.
Bytes runLengthRow(const std::vector<uint32_t>& row, int depth) {
  // Runs stop at 255 because the count takes one byte. At depth 4 the index is repeated in both
  // nibbles, so every pixel of the run has the same colour.
  Bytes out;
  for (size_t x = 0; x < row.size();) {
    const uint8_t index = paletteIndex(row[x], depth);
    size_t run = 1;
    while (x + run < row.size() && run < 255 && paletteIndex(row[x + run], depth) == index) ++run;
    out.push_back(static_cast<uint8_t>(run));
    out.push_back(depth == 4 ? static_cast<uint8_t>(index << 4 | index) : index);
    x += run;
  }
  out.push_back(0);
  out.push_back(0);
  return out;
}

Bytes encode(const std::vector<std::vector<uint32_t>>& rows, int32_t width, const Layout& layout) {
  const int depth = layout.depth;
  Bytes pixels;
  const auto height = static_cast<int32_t>(rows.size());
  for (int32_t i = 0; i < height; ++i) {
    // BMP rows run bottom-up unless the height is stored negative, so the last row is written
    // first.
    const auto& row = rows[static_cast<size_t>(layout.topDown ? i : height - 1 - i)];
    const Bytes encoded = layout.compression == 1 || layout.compression == 2
                              ? runLengthRow(row, depth)
                              : plainRow(row, depth);
    pixels.insert(pixels.end(), encoded.begin(), encoded.end());
  }
  // The 0, 1 pair ends the run-length bitmap after every row's 0, 0 end-of-line mark.
  if (layout.compression == 1 || layout.compression == 2) {
    pixels.push_back(0);
    pixels.push_back(1);
  }
  Bytes palette;
  if (depth <= 8) {
    // One entry per possible index (2 to the depth). Each is blue, green, red, plus a zero byte
    // except under the 12-byte header, whose entries take three bytes.
    for (uint32_t i = 0; i < (1u << depth); ++i) {
      const uint32_t rgb = paletteColour(i, depth);
      palette.push_back(static_cast<uint8_t>(rgb));
      palette.push_back(static_cast<uint8_t>(rgb >> 8));
      palette.push_back(static_cast<uint8_t>(rgb >> 16));
      if (!layout.coreHeader) palette.push_back(0);
    }
  }
  Bytes masks;
  if (layout.compression == 3) {
    put32(masks, 0xF800u);
    put32(masks, 0x07E0u);
    put32(masks, 0x001Fu);
  }
  const uint32_t infoSize = layout.coreHeader ? 12 : 40;
  // The pixels start after both headers, the masks and the palette: 14 + 40 + 1024 = 1078 for "8",
  // and 14 + 12 + 768 = 794 for "8-core".
  const auto offset = static_cast<uint32_t>(14 + infoSize + masks.size() + palette.size());
  Bytes out{'B', 'M'};
  put32(out, offset + static_cast<uint32_t>(pixels.size()));
  put32(out, 0);
  put32(out, offset);
  put32(out, infoSize);
  // The 12-byte header holds 16-bit sizes and no compression field, so only uncompressed layouts
  // use it.
  if (layout.coreHeader) {
    put16(out, static_cast<uint32_t>(width));
    put16(out, static_cast<uint32_t>(height));
    put16(out, 1);
    put16(out, depth);
  } else {
    put32(out, static_cast<uint32_t>(width));
    // A negative height marks rows stored top-down.
    put32(out, static_cast<uint32_t>(layout.topDown ? -height : height));
    put16(out, 1);
    put16(out, depth);
    put32(out, layout.compression);
    put32(out, static_cast<uint32_t>(pixels.size()));
    // 2835 pixels per metre, about 72 dots per inch. The zeros that follow leave the number of
    // colours used and needed unset.
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
  }
  out.insert(out.end(), masks.begin(), masks.end());
  out.insert(out.end(), palette.begin(), palette.end());
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

}  // namespace

std::vector<BitmapVariant> bitmapVariants(const platform::Bitmap& picture) {
  // The crop walks picture.pixels row by row with picture.width as the stride. It copies at most
  // 16 values from each of at most 16 rows.
  const int32_t width = std::min(picture.width, kSide);
  const int32_t height = std::min(picture.height, kSide);
  std::vector<std::vector<uint32_t>> rows;
  for (int32_t y = 0; y < height; ++y) {
    const auto start = picture.pixels.begin() + static_cast<ptrdiff_t>(y) * picture.width;
    rows.emplace_back(start, start + width);
  }
  // Each Layout reads {depth, compression, topDown, coreHeader}. The name goes into the seed
  // file's name, and "24" stays first because callers take front() as the plain 24-bit file.
  const std::pair<const char*, Layout> layouts[] = {
      {"24", {24, 0, false, false}},         {"32", {32, 0, false, false}},
      {"16-fields", {16, 3, false, false}},  {"8", {8, 0, false, false}},
      {"4", {4, 0, false, false}},           {"1", {1, 0, false, false}},
      {"rle8", {8, 1, false, false}},        {"rle4", {4, 2, false, false}},
      {"24-top-down", {24, 0, true, false}}, {"8-core", {8, 0, false, true}},
  };
  std::vector<BitmapVariant> variants;
  for (const auto& [name, layout] : layouts)
    variants.push_back({name, encode(rows, width, layout)});
  return variants;
}
