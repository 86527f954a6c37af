#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The code points of a UTF-8 text. A byte that does not start a well-formed sequence (stray
// continuation, overlong form, surrogate, beyond U+10FFFF, cut short) yields U+FFFD on its own,
// so typed text never turns into a character the player did not type.
std::vector<uint32_t> decodeUtf8(std::string_view text);

}  // namespace platform
