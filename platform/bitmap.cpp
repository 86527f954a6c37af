#include "platform/bitmap.h"

namespace platform {
bool loadBitmapFile(const std::string&, Bitmap&) { return false; }
}  // namespace platform
