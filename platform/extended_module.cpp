#include "platform/extended_module.h"

#include <climits>
#include <cstring>

#include "platform/module_check.h"

namespace platform {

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
  return xmp_start_player(context, frequency, flags) == 0;
}

}  // namespace platform
