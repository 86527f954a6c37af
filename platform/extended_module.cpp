#include "platform/extended_module.h"

#include <climits>
#include <cstring>

#include "platform/module_check.h"

namespace platform {

namespace {
constexpr int kMusicVolume = 50;  // of libxmp's 0 to 200, where 100 is its full volume
}  // namespace

bool hasExtendedModuleSignature(const uint8_t* image, size_t size) {
  static constexpr char signature[] = "Extended Module: ";
  return image != nullptr && size >= sizeof signature - 1 &&
         std::memcmp(image, signature, sizeof signature - 1) == 0;
}

bool loadExtendedModule(xmp_context context, const uint8_t* image, size_t size) {
  if (!hasExtendedModuleSignature(image, size) || size > maxModuleBytes || size > LONG_MAX) {
    return false;
  }
  const long length = static_cast<long>(size);
  xmp_test_info info;
  if (xmp_test_module_from_memory(image, length, &info) != 0) return false;
  if (std::strcmp(info.type, "Fast Tracker II") != 0) return false;
  return xmp_load_module_from_memory(context, image, length) == 0;
}

bool startModulePlayback(xmp_context context, int frequency, int channels) {
  if (channels < 1 || channels > 2) return false;
  const int flags = channels == 1 ? XMP_FORMAT_MONO : 0;
  if (xmp_start_player(context, frequency, flags) != 0) return false;
  // Half the player's full volume (-6 dB): the music then peaks near -6 dBFS and the effects,
  // mixed on top at their own full volume, have room above it instead of clipping.
  xmp_set_player(context, XMP_PLAYER_VOLUME, kMusicVolume);
  return true;
}

}  // namespace platform
