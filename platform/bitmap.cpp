#include "platform/bitmap.h"

#include <SDL.h>

#include <fstream>

namespace platform {
namespace {

// A 32-bit picture of the largest accepted size plus generous room for headers and palettes.
constexpr std::streamoff kMaxBitmapFileSize = 4096LL * 4096LL * 4LL + 65536LL;

uint32_t le16(const uint8_t* p) {
  return static_cast<uint32_t>(p[0] | (p[1] << 8));
}
uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// SDL sizes its picture from the header before it reads a single pixel, so a damaged or hostile
// header is refused here: a picture larger than its caller takes, depths and compressions SDL
// would not take anyway, and pixel data that would run past the end of the file. A run-length
// picture of a few bytes may still state any size, and SDL would fill all of it.
bool headerAcceptable(const uint8_t* data, size_t size, const BitmapLimits& limits) {
  constexpr size_t kFileHeader = 14;
  if (size < kFileHeader + 12 || data[0] != 'B' || data[1] != 'M') return false;
  const uint64_t pixelOffset = le32(data + 10);
  const uint32_t infoSize = le32(data + 14);
  int64_t width = 0;
  int64_t height = 0;
  uint32_t depth = 0;
  uint32_t compression = 0;
  uint64_t imageSize = 0;
  if (infoSize == 12) {
    width = le16(data + 18);
    height = le16(data + 20);
    depth = le16(data + 24);
  } else if (infoSize >= 40 && size >= kFileHeader + 40) {
    width = static_cast<int32_t>(le32(data + 18));
    height = static_cast<int32_t>(le32(data + 22));
    depth = le16(data + 28);
    compression = le32(data + 30);
    imageSize = le32(data + 34);
  } else {
    return false;
  }
  if (height < 0) height = -height;  // top-down rows
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return false;
  if (width > limits.maxWidth || height > limits.maxHeight) return false;
  if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4u > limits.maxBytes) {
    return false;
  }
  if (pixelOffset < kFileHeader + infoSize || pixelOffset > size) return false;
  uint64_t pixelBytes = 0;
  switch (compression) {
    case 0:  // plain rows
    case 3:  // bit fields
      if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32) {
        return false;
      }
      if (compression == 3 && depth != 16 && depth != 32) return false;
      pixelBytes =
          ((static_cast<uint64_t>(width) * depth + 31) / 32) * 4 * static_cast<uint64_t>(height);
      break;
    case 1:  // run-length, 8 bits
    case 2:  // run-length, 4 bits
      if (depth != (compression == 1 ? 8u : 4u)) return false;
      pixelBytes = imageSize;
      break;
    default:
      return false;
  }
  return pixelOffset + pixelBytes <= size;
}

}  // namespace

bool decodeBitmap(const uint8_t* data, size_t size, const BitmapLimits& limits, Bitmap& bitmap) {
  if (data == nullptr || size > static_cast<size_t>(kMaxBitmapFileSize) ||
      !headerAcceptable(data, size, limits)) {
    return false;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (stream == nullptr) return false;
  SDL_Surface* decoded = SDL_LoadBMP_RW(stream, 1);
  if (decoded == nullptr) return false;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_XRGB8888, 0);
  SDL_FreeSurface(decoded);
  if (converted == nullptr) return false;
  bool ok = converted->w > 0 && converted->h > 0 && SDL_LockSurface(converted) == 0;
  if (ok) {
    bitmap.width = converted->w;
    bitmap.height = converted->h;
    bitmap.pixels.resize(static_cast<size_t>(converted->w) * static_cast<size_t>(converted->h));
    const auto* rows = static_cast<const uint8_t*>(converted->pixels);
    size_t i = 0;
    for (int y = 0; y < converted->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
          rows + static_cast<size_t>(y) * static_cast<size_t>(converted->pitch));
      // The unused byte is not promised to be zero; the colour key needs black to be exactly 0.
      for (int x = 0; x < converted->w; ++x) bitmap.pixels[i++] = row[x] & 0x00FFFFFFu;
    }
    SDL_UnlockSurface(converted);
  }
  SDL_FreeSurface(converted);
  return ok;
}

bool loadBitmapFile(const std::string& path, const BitmapLimits& limits, Bitmap& bitmap) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  const std::streamoff size = file.tellg();
  if (size <= 0 || size > kMaxBitmapFileSize) return false;
  file.seekg(0);
  std::vector<uint8_t> data(static_cast<size_t>(size));
  if (!file.read(reinterpret_cast<char*>(data.data()), size)) return false;
  return decodeBitmap(data.data(), data.size(), limits, bitmap);
}

}  // namespace platform
