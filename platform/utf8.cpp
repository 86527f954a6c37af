/*
 * Decodes UTF-8 one sequence at a time: the lead byte sets the length, its payload bits and the
 * least value that length may carry. A sequence that fails yields U+FFFD and skips only its lead
 * byte, so the bytes after it are tried again as new starts.
 */
#include "platform/utf8.h"

namespace platform {
namespace {
constexpr uint32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}
}  // namespace

std::vector<uint32_t> decodeUtf8(std::string_view text) {
  std::vector<uint32_t> codePoints;
  size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    uint32_t value = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
      length = 1;
      value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      value = lead & 0x1Fu;
      minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      value = lead & 0x0Fu;
      minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      value = lead & 0x07u;
      minimum = 0x10000;
    }
    // A continuation byte or a lead of 0xF8 and up leaves length 0, so it fails here.
    bool valid = length != 0 && at + length <= text.size();
    for (size_t i = 1; valid && i < length; ++i) {
      const auto byte = static_cast<unsigned char>(text[at + i]);
      valid = isContinuation(byte);
      value = (value << 6) | (byte & 0x3Fu);
    }
    // Overlong forms fall below minimum: C0 80 decodes to 0, which is under 0x80.
    valid = valid && value >= minimum && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    if (valid) {
      codePoints.push_back(value);
      at += length;
    } else {
      codePoints.push_back(kReplacement);
      at += 1;
    }
  }
  return codePoints;
}

}  // namespace platform
