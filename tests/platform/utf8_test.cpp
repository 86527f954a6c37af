/*
 * Checks that decodeUtf8 turns bytes into code points, giving one U+FFFD for each byte that is not
 * part of a valid sequence.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One input with the exact code points it must decode to, in order.
struct Utf8Case {
  std::string text;
  std::vector<uint32_t> codePoints;
};

TEST(Utf8, DecodesTypedTextAndReplacesBrokenBytes) {
  const Utf8Case cases[] = {
      {"", {}},
      {"Ab ~", {'A', 'b', ' ', '~'}},
      {"\xC3\xA9", {0xE9}},
      {"\xE2\x82\xAC", {0x20AC}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xC3", {0xFFFD}},  // cut short
      {"\xC3"
       "A",
       {0xFFFD, 'A'}},  // continuation missing
      {"\x80"
       "A",
       {0xFFFD, 'A'}},                             // stray continuation
      {"\xC0\xA0", {0xFFFD, 0xFFFD}},              // overlong space must not become a space
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // surrogate
      {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // beyond U+10FFFF
  };
  for (const Utf8Case& c : cases) {
    // Streaming the text names the failing case in the message.
    EXPECT_EQ(platform::decodeUtf8(c.text), c.codePoints) << c.text;
  }
}

}  // namespace
