// Windows bitmap files: the header check, then the decoder behind it, as every skin picture is
// read.
#include <cstddef>
#include <cstdint>

#include "platform/bitmap.h"
#include "support/fuzz_sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSandbox sandbox;
  platform::Bitmap bitmap;
  // The widest limits any picture gets; the skin's own, narrower ones are the skin harness's.
  if (!platform::decodeBitmap(data, size, platform::BitmapLimits{}, bitmap)) return 0;
  fuzzCheck(bitmap.width > 0 && bitmap.height > 0, "an accepted picture without pixels");
  fuzzCheck(bitmap.width <= platform::kMaxBitmapSide && bitmap.height <= platform::kMaxBitmapSide,
            "an accepted picture above the side limit");
  fuzzCheck(bitmap.pixels.size() ==
                static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height),
            "pixels that do not fill the picture");
  return 0;
}
